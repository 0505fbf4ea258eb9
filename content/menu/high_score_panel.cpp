/*
 * Fills the high-score panel's body with a header line, ten empty rows and a message for an empty
 * board, then hands them to a HighScoreTable component on the body. No score is read here: the
 * component gets the board's key and pointers to each row's texts. The header and the rows share
 * one column table, which keeps headings and values aligned. parts.scene and parts.highScoresBody
 * must be set first, as buildMainMenu does.
 */
#include "content/menu/high_score_panel.h"

#include <string>

#include "content/menu/main_menu.h"
#include "content/menu/menu_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameflow/high_score_table.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp::content::menu {

using namespace ui;

namespace {

constexpr int kRanks = 10;
constexpr float kWidth = 660;
constexpr float kHeaderHeight = 34;
// The header and ten rows take 34 + 10 * 34 = 374 units, which fits the body's height of 380; an
// eleventh row would run past it.
constexpr float kRowHeight = 34;

// Measured from the row's left edge. The last column ends at 506 + 150 = 656, inside the width of
// 660.
struct Column {
  const char* name;
  const char* heading;
  float x;
  float width;
  TextAlignment alignment;
};

// Rank, score, place, rider, date across the body.
constexpr Column kColumns[] = {
    {"Rank", "#", 6, 44, TextAlignment::MiddleCenter},       {"Score", "SCORE", 56, 150, TextAlignment::MiddleRight},
    {"Place", "PLACE", 236, 130, TextAlignment::MiddleLeft}, {"Rider", "RIDER", 376, 120, TextAlignment::MiddleLeft},
    {"Date", "DATE", 506, 150, TextAlignment::MiddleLeft},
};

// Anchor and pivot both sit at the row's left middle, so column.x is the cell's left edge and the
// text stays centred on the row's height.
Text& cell(Scene& scene, Transform& row, const std::string& name, const Column& column, const std::string& text,
           unsigned rgb, bool bold) {
  return label(box(scene, name, row, {0, 0.5f}, {0, 0.5f}, {column.x, 0}, {column.width, kRowHeight}), text, 21,
               column.alignment, rgb, bold);
}

}  // namespace

void buildHighScorePanel(MainMenuParts& parts) {
  Scene& scene = *parts.scene;
  Transform& body = *parts.highScoresBody;
  // Lives until the function returns, so it spans both adding the table component and filling its
  // fields.
  ConstructionScope scope(scene.world());
  auto& table = body.gameObject().addComponent<HighScoreTable>();
  table.board = XPGameManager::kScoreBoard;

  GameObject& header = box(scene, "HighScoreHeader", body, {0, 0}, {0, 0}, {0, 0}, {kWidth, kHeaderHeight});
  for (const Column& column : kColumns) {
    cell(scene, header.transform(), std::string("HighScoreHeading") + column.name, column, column.heading,
         colors::kMuted, true);
  }
  for (int i = 0; i < kRanks; ++i) {
    const std::string name = "HighScoreRow" + std::to_string(i + 1);
    // Row 0 starts at 34, right under the header, and row 9 at 340. Two units off the height leave
    // a gap between rows.
    GameObject& row =
        box(scene, name, body, {0, 0}, {0, 0}, {0, kHeaderHeight + kRowHeight * float(i)}, {kWidth, kRowHeight - 2});
    // Alternate rows a shade apart; the best run in gold.
    paint(row, i % 2 ? palette::kCard : palette::kCardEdge, 0.9f, 8).raycastTarget = false;
    const unsigned text = i == 0 ? colors::kAccent : colors::kText;
    HighScoreTable::Row cells;
    cells.row = &row;
    // The indices follow the order of kColumns, so moving a column there means changing them here
    // too.
    cells.rank = &cell(scene, row.transform(), name + "Rank", kColumns[0], "", text, true);
    cells.score = &cell(scene, row.transform(), name + "Score", kColumns[1], "", text, true);
    cells.place = &cell(scene, row.transform(), name + "Place", kColumns[2], "", text, false);
    cells.rider = &cell(scene, row.transform(), name + "Rider", kColumns[3], "", text, false);
    cells.date = &cell(scene, row.transform(), name + "Date", kColumns[4], "", colors::kMuted, false);
    table.rows.push_back(cells);
  }
  GameObject& empty = box(scene, "HighScoreEmpty", body, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 90});
  label(empty, "No runs yet. Ride one, and your best runs show here.", 26, TextAlignment::MiddleCenter, colors::kMuted);
  table.emptyText = &empty;
}

}  // namespace hp::content::menu
