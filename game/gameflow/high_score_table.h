#pragma once
// The best runs of the score board, as a table of rows (rank, score, place, rider, date), filled
// each time the table shows. Rows past the runs on the board are hidden; with none at all the
// empty text shows instead.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;
class Text;

class HighScoreTable : public Component {
 public:
  struct Row {
    Ref<GameObject> row;
    Ref<Text> rank;
    Ref<Text> score;
    Ref<Text> place;
    Ref<Text> rider;
    Ref<Text> date;
  };

  std::string board = "scoreboard";
  /// One per rank shown, best first.
  std::vector<Row> rows;
  /// Shown while the board holds no run.
  Ref<GameObject> emptyText;

  void onEnable() override;
  /// Reads the board again and fills the rows.
  void refresh();
  /// The number of runs the table showed last.
  int shownRuns() const { return shown_; }

  /// "2024-03-31" of a board's UTC time, in the local time zone; the text itself when it is no
  /// time.
  static std::string localDate(const std::string& reportedAt);

 private:
  int shown_ = 0;
};

}  // namespace hp
