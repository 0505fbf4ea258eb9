/*
 * Checks the local score boards: reporting, ranking, the leaderboard dialog and storage in an
 * SQLite file. Each test gets a directory of its own, and several close one service and open
 * another on the same path to prove that data reached the disk. Others first write a file by hand,
 * either an older table layout or plain text, to see how opening copes with it. Panels are read
 * from the world's dialog queue, and showing one requires initialise() first.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/local_game_services.h"
#include "engine/services/services.h"
#include "tests/engine/prefs/raw_sqlite.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using test::LogCapture;

// Keeps the order of the entries, so comparing the result checks the ranking as well as the
// values.
std::vector<std::int64_t> scoresOf(const std::vector<LeaderboardEntry>& entries) {
  std::vector<std::int64_t> scores;
  for (const auto& e : entries) scores.push_back(e.score);
  return scores;
}

class LeaderboardTest : public test::WorldTest {
 protected:
  LeaderboardTest() {
    // Process id and test name together keep tests that run at the same time out of each other's
    // files.
    dir = std::filesystem::temp_directory_path() / ("halfpipe-board-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that crashed may have left a directory under the same name, and old scores would upset
    // the counts.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "prefs.sqlite3").string();
  }
  ~LeaderboardTest() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  std::string path;
};

TEST_F(LeaderboardTest, ReportedScoresAppearSortedAndOnlyTheTopTenAreShown) {
  LocalGameServices services(world->get<DialogQueue>(), path);
  // Thirteen scores, so 5, 1 and 0 fall off the list. The two of 7500 each keep a rank of their
  // own.
  const std::int64_t reported[] = {300, 7500, 150, 0, 900, 7500, 42, 1200, 5, 600, 8000, 1, 75};
  for (std::int64_t s : reported) services.reportScore(s, "scoreboard");
  services.reportScore(99999, "other board");

  const auto top = services.topScores("scoreboard");
  EXPECT_EQ(scoresOf(top), (std::vector<std::int64_t>{8000, 7500, 7500, 1200, 900, 600, 300, 150, 75, 42}));
  EXPECT_EQ(top.front().rank, 1);
  EXPECT_EQ(top.back().rank, 10);

  services.initialise();
  services.showLeaderboard();
  const ModalDialog* panel = world->get<DialogQueue>().current();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->kind, DialogKind::Leaderboard);
  ASSERT_EQ(panel->lines.size(), 2u + 10u + 1u);  // two board headings, ten ranks, one rank
  EXPECT_EQ(panel->lines[0], "other board");
  EXPECT_EQ(panel->lines[2], "scoreboard");
  EXPECT_EQ(panel->lines[3].rfind("1. 8000  ", 0), 0u) << panel->lines[3];
  EXPECT_EQ(panel->lines[12].rfind("10. 42  ", 0), 0u) << panel->lines[12];
}

TEST_F(LeaderboardTest, ScoresSurviveReopeningTheFileAndBoardNamesAreData) {
  // Pasted into an SQL statement, this would end the string and drop the table. It comes back
  // intact only if the name is handled as a value.
  const std::string oddBoard = "x'); DROP TABLE leaderboard; --";
  {
    // The inner scope destroys this service before the file is opened again, so the scores below
    // must come from disk.
    LocalGameServices services(world->get<DialogQueue>(), path);
    EXPECT_TRUE(services.store().persistent());
    services.reportScore(1500, "scoreboard");
    services.reportScore(20, oddBoard);
  }
  LocalGameServices reopened(world->get<DialogQueue>(), path);
  EXPECT_EQ(scoresOf(reopened.topScores("scoreboard")), (std::vector<std::int64_t>{1500}));
  EXPECT_EQ(scoresOf(reopened.topScores(oddBoard)), (std::vector<std::int64_t>{20}));
  EXPECT_EQ(reopened.store().boards(), (std::vector<std::string>{"scoreboard", oddBoard}));
}

TEST_F(LeaderboardTest, FileThatIsNotADatabaseIsLeftAloneAndScoresStayInMemory) {
  { std::ofstream(path, std::ios::binary) << "definitely not sqlite, just some saved bytes"; }
  LogCapture log;
  LocalGameServices services(world->get<DialogQueue>(), path);
  // The service still works, but on a store that does not outlive it; the one error logged names
  // the file.
  EXPECT_FALSE(services.store().persistent());
  EXPECT_EQ(log.count(LogLevel::Error, path), 1);
  services.reportScore(10, "scoreboard");
  EXPECT_EQ(scoresOf(services.topScores("scoreboard")), (std::vector<std::int64_t>{10}));
  std::stringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  // Opening must not truncate or overwrite a file that holds something else.
  EXPECT_EQ(contents.str(), "definitely not sqlite, just some saved bytes");
}

TEST_F(LeaderboardTest, LeaderboardIsShownOnlyOnceInitialisedAndABoardNeedsAName) {
  LogCapture log;
  LocalGameServices services(world->get<DialogQueue>(), ":memory:");
  EXPECT_FALSE(services.isInitialised());
  // Does nothing before initialise(), although scores can already be reported by then.
  services.showLeaderboard();
  EXPECT_FALSE(world->get<DialogQueue>().hasOpenDialog());
  services.reportScore(5, "");
  // A score without a board name is refused with one error and creates no board.
  EXPECT_EQ(log.count(LogLevel::Error, "without a name"), 1);
  EXPECT_TRUE(services.store().boards().empty());

  services.initialise();
  EXPECT_TRUE(services.isInitialised());
  services.showLeaderboard();
  ASSERT_TRUE(world->get<DialogQueue>().hasOpenDialog());
  EXPECT_EQ(world->get<DialogQueue>().current()->message, "No scores yet");
  EXPECT_TRUE(world->get<DialogQueue>().dismiss());
}

TEST_F(LeaderboardTest, AssistedScoresAreMarkedAndABoardFromBeforeTheMarkGainsIt) {
  {
    // A board as the game kept it before assists were marked.
    sqlite3* db = nullptr;
    // Builds the older table through SQLite itself, without any column for the assisted mark, and
    // closes it before the service opens the same file.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE leaderboard (id INTEGER PRIMARY KEY, board TEXT NOT NULL, score INTEGER NOT "
                           "NULL, reported_at TEXT NOT NULL);"
                           "INSERT INTO leaderboard (board, score, reported_at) VALUES ('scoreboard', 500, 'then');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  LocalGameServices services(world->get<DialogQueue>(), path);
  ASSERT_TRUE(services.store().persistent());
  services.reportScore(900, "scoreboard", ScoreNote{true, {}});
  GameServices& asService = services;
  // Goes through the base interface with no note, which must count as unassisted. The ranking is
  // then 900, 700 and the old 500.
  asService.reportScore(700, "scoreboard");
  const auto top = services.topScores("scoreboard");
  ASSERT_EQ(top.size(), 3u);
  EXPECT_TRUE(top[0].assisted);
  EXPECT_FALSE(top[1].assisted);
  EXPECT_FALSE(top[2].assisted) << "the old score counts as unassisted";
  EXPECT_EQ(top[2].reportedAt, "then");

  services.initialise();
  services.showLeaderboard();
  const ModalDialog* panel = world->get<DialogQueue>().current();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->lines[0].find("(assisted)"), std::string::npos) << panel->lines[0];
  EXPECT_EQ(panel->lines[1].find("(assisted)"), std::string::npos) << panel->lines[1];
}

TEST_F(LeaderboardTest, FacadeReachesTheWorldsGameServices) {
  Services::gameServices().reportScore(77, "scoreboard");
  // The cast to a reference throws if the world's service is of another type, which fails the
  // test.
  auto& local = dynamic_cast<LocalGameServices&>(Services::gameServices());
  EXPECT_EQ(scoresOf(local.topScores("scoreboard")), (std::vector<std::int64_t>{77}));
}

TEST_F(LeaderboardTest, DetailsOfAScoreSurviveReopeningWhateverTheyHold) {
  // Signs such as &, = and %, a line break and quotes would break a careless key=value encoding or
  // SQL text, so the pairs must come back exactly as given.
  const ScoreDetails odd = {{"place", "Snow & Ice=100%"}, {"rider", "D\u00f6m\n'); --"}, {"", ""}};
  {
    LocalGameServices services(world->get<DialogQueue>(), path);
    services.reportScore(900, "scoreboard", ScoreNote{false, {{"place", "City"}, {"rider", "Dom"}}});
    services.reportScore(1200, "scoreboard", ScoreNote{false, odd});
    services.reportScore(50, "scoreboard");
  }
  LocalGameServices reopened(world->get<DialogQueue>(), path);
  const auto top = reopened.topScores("scoreboard");
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].details, odd);
  EXPECT_EQ(top[1].detail("place"), "City");
  EXPECT_EQ(top[1].detail("rider"), "Dom");
  EXPECT_EQ(top[2].details, ScoreDetails{});
  EXPECT_EQ(top[2].detail("place"), "");
  // The service writes its own time for a report, and it has to be in a form that parseUtc() can
  // read back.
  EXPECT_TRUE(parseUtc(top[0].reportedAt).has_value()) << top[0].reportedAt;
}

TEST_F(LeaderboardTest, BoardsOfAnOlderSaveKeepTheirScoresAndTakeDetailsFromThenOn) {
  {
    // The scope closes this database before the service opens it. Its table has columns for
    // neither the assisted mark nor the details.
    test::RawDatabase old(path);
    ASSERT_TRUE(old.exec(
        "CREATE TABLE leaderboard (id INTEGER PRIMARY KEY, board TEXT NOT NULL, score INTEGER NOT NULL,"
        " reported_at TEXT NOT NULL);"
        "INSERT INTO leaderboard (board, score, reported_at) VALUES ('scoreboard', 640, '2024-03-30 10:00:00')"));
  }
  LogCapture log;
  LocalGameServices services(world->get<DialogQueue>(), path);
  EXPECT_TRUE(services.store().persistent());
  services.reportScore(700, "scoreboard", ScoreNote{false, {{"place", "Beach"}}});
  const auto top = services.topScores("scoreboard");
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].detail("place"), "Beach");
  EXPECT_EQ(top[1].score, 640);
  EXPECT_EQ(top[1].reportedAt, "2024-03-30 10:00:00");
  // The old row gains an empty set of details and keeps its score and time text unchanged, while
  // the new report stores its own.
  EXPECT_TRUE(top[1].details.empty());
  // Upgrading the table must also be quiet: no errors are logged along the way.
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace hp
