/*
 * Plays short runs of the game scene against a local score board and checks the new-best flag, the
 * stored order and the table that shows it. A ride selects a place and rider, loads the scene,
 * sets the score and ends the run, which makes the game manager report it to the board. A manual
 * clock stamps the runs, so dates and their shift to local time are predictable.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/services/local_game_services.h"
#include "game/gameflow/high_score_table.h"
#include "tests/game/gameflow/game_scene_fixture.h"

namespace hp::test {
namespace {

using namespace std::chrono_literals;

/// Runs reported to a real local board, and the table of the best of them.
class BestScoresTest : public GameSceneTest {
 protected:
  BestScoresTest() {
    // An hour east of UTC, late in the evening UTC: the local date is the next day.
    clock = std::make_shared<ManualClock>(*parseIsoTime("2024-03-30T23:30:00Z"), 3600s);
    world->setClock(clock);
    // The board was built by its member initializer before this body runs, so it can be installed
    // here and catches the runs' reports.
    world->get<ServicesSystem>().setGameServices(board);
    GameSceneOptions options;
    options.places = {{"City", "City place"}, {"Snow", "Snow place"}};
    registerScenes(options);
  }
  /// A run of the game scene on `place` with `rider`, ended with `score`; whether it was a new
  /// best.
  bool ride(std::int32_t score, const std::string& place = "City", const std::string& rider = "Dom") {
    // Place and rider are stored before the load, because the run takes them from the preferences.
    selectPlace(place);
    Prefs::setString(prefkeys::selectedItemKey(prefkeys::kPlayersMenu), rider);
    EXPECT_TRUE(world->sceneManager().loadSceneImmediately("Game"));
    frame();
    manager().score = score;
    manager().EndGame();
    // Each run is one minute later than the one before, which keeps their times apart.
    clock->advance(60s);
    return manager().newBestScore;
  }

  std::shared_ptr<ManualClock> clock;
  std::shared_ptr<LocalGameServices> board = std::make_shared<LocalGameServices>(world->get<DialogQueue>(), ":memory:");
};

TEST_F(BestScoresTest, ARunIsANewBestOnlyWhenItBeatsEveryRunBeforeIt) {
  EXPECT_FALSE(ride(0)) << "no points is no best, even on an empty board";
  EXPECT_TRUE(ride(300));
  EXPECT_TRUE(ride(8000, "Snow", "Lucy"));
  EXPECT_FALSE(ride(500));
  EXPECT_FALSE(ride(8000)) << "equal is not better";
  EXPECT_TRUE(ride(8001));

  const auto top = board->topScores("scoreboard");
  // Best first, the board holds 8001, 8000, 8000, 500, 300, 0: the run without points is kept too,
  // and of the two equal ones the earlier, from Snow, stands ahead.
  ASSERT_EQ(top.size(), 6u);
  EXPECT_EQ(top[1].score, 8000);
  EXPECT_EQ(top[1].detail("place"), "Snow");
  EXPECT_EQ(top[1].detail("rider"), "Lucy");
  EXPECT_EQ(top[3].detail("place"), "City");
}

TEST_F(BestScoresTest, TheTableListsTheTopRunsBestFirstWithPlaceRiderAndLocalDate) {
  for (const std::int32_t score : {40, 1200, 700}) ride(score);
  // Three runs have moved the clock from 23:30 to 23:33 UTC; one hour east that is 00:33 on the
  // 31st.
  ride(9500, "Snow", "Kyle");
  world->sceneManager().loadSceneImmediately("MainMenu");

  GameObject& tableObject = GameObject::create("HighScores");
  // Kept inactive until the rows are wired, since the table reads the board when it is shown.
  tableObject.setActive(false);
  auto& table = tableObject.addComponent<HighScoreTable>();
  for (int i = 0; i < 10; ++i) {
    GameObject& row = GameObject::create("Row" + std::to_string(i), &tableObject.transform());
    auto cell = [&row](const char* name) { return &GameObject::create(name, &row.transform()).addComponent<Text>(); };
    table.rows.push_back({&row, cell("Rank"), cell("Score"), cell("Place"), cell("Rider"), cell("Date")});
  }
  GameObject& empty = GameObject::create("NoRuns", &tableObject.transform());
  table.emptyText = &empty;
  tableObject.setActive(true);

  EXPECT_EQ(table.shownRuns(), 4);
  const auto cell = [&table](int row, int column) {
    const HighScoreTable::Row& r = table.rows[std::size_t(row)];
    const Ref<Text>* cells[] = {&r.rank, &r.score, &r.place, &r.rider, &r.date};
    return (*cells[column])->text();
  };
  EXPECT_EQ(cell(0, 0), "1");
  EXPECT_EQ(cell(0, 1), "9,500");
  EXPECT_EQ(cell(0, 2), "Snow");
  EXPECT_EQ(cell(0, 3), "Kyle");
  EXPECT_EQ(cell(0, 4), "2024-03-31") << "reported 23:33 UTC, which is the next day here";
  EXPECT_EQ(cell(1, 1), "1,200");
  EXPECT_EQ(cell(3, 1), "40");
  EXPECT_TRUE(table.rows[3].row->activeSelf());
  EXPECT_FALSE(table.rows[4].row->activeSelf()) << "rows past the runs are hidden";
  EXPECT_FALSE(empty.activeSelf());

  // Shown again after another run, it reads the board afresh.
  tableObject.setActive(false);
  // 2,000 falls between 9,500 and 1,200 and so takes the second row.
  Services::gameServices().reportScore(2000, "scoreboard", ScoreNote{false, {{"place", "Beach"}}});
  tableObject.setActive(true);
  EXPECT_EQ(table.shownRuns(), 5);
  EXPECT_EQ(cell(1, 1), "2,000");
}

TEST_F(BestScoresTest, AnEmptyBoardShowsItsTextAndNoRows) {
  GameObject& tableObject = GameObject::create("HighScores");
  auto& table = tableObject.addComponent<HighScoreTable>();
  GameObject& row = GameObject::create("Row0", &tableObject.transform());
  table.rows.push_back({&row, {}, {}, {}, {}, {}});
  GameObject& empty = GameObject::create("NoRuns", &tableObject.transform());
  empty.setActive(false);
  table.emptyText = &empty;
  // The object was active before its row and text were attached, so the refresh is asked for by
  // hand.
  table.refresh();
  EXPECT_TRUE(empty.activeSelf());
  EXPECT_FALSE(row.activeSelf());
  EXPECT_EQ(HighScoreTable::localDate("not a time"), "not a time");
}

}  // namespace
}  // namespace hp::test
