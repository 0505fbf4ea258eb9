#include "game/gameflow/run_keys.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/game/gameflow/game_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class RunKeysTest : public GameSceneTest {
 protected:
  enum class State { Playing, Paused, Over };
  enum class Outcome { Nothing, Paused, Resumed, RodeAgain, Left };

  void enter(State state) {
    registerScenes();
    world->sceneManager().loadSceneImmediately("Game");
    frame();
    if (state == State::Paused) manager().TogglePause();
    if (state == State::Over) manager().EndGame();
    frame();
  }
  void tap(KeyCode key) {
    Input::pressKey(key);
    frame();
    Input::releaseKey(key);
    frame();
  }
};

TEST_F(RunKeysTest, EachKeyDoesWhatItsPanelSays) {
  struct Case {
    State state;
    KeyCode key;
    Outcome outcome;
  };
  const Case cases[] = {
      {State::Playing, KeyCode::Escape, Outcome::Paused},   {State::Playing, KeyCode::PadStart, Outcome::Paused},
      {State::Playing, KeyCode::R, Outcome::Nothing},       {State::Playing, KeyCode::M, Outcome::Nothing},
      {State::Paused, KeyCode::Escape, Outcome::Resumed},   {State::Paused, KeyCode::PadStart, Outcome::Resumed},
      {State::Paused, KeyCode::M, Outcome::Left},           {State::Paused, KeyCode::PadEast, Outcome::Left},
      {State::Paused, KeyCode::R, Outcome::Nothing},        {State::Over, KeyCode::R, Outcome::RodeAgain},
      {State::Over, KeyCode::PadStart, Outcome::RodeAgain}, {State::Over, KeyCode::PadSouth, Outcome::RodeAgain},
      {State::Over, KeyCode::PadBack, Outcome::Left},       {State::Over, KeyCode::M, Outcome::Left},
      {State::Over, KeyCode::Escape, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(keyName(c.key)) + " in state " + std::to_string(int(c.state)));
    world = std::make_unique<World>(1);
    world->get<ServicesSystem>().setGameServices(services);
    selectPlace("City");
    LogCapture log;
    enter(c.state);
    Ref<XPGameManager> before = XPGameManager::instance;
    tap(c.key);
    switch (c.outcome) {
      case Outcome::Nothing:
        EXPECT_TRUE(before);
        EXPECT_EQ(manager().isPaused, c.state == State::Paused);
        EXPECT_FALSE(world->sceneManager().switchPending());
        break;
      case Outcome::Paused:
      case Outcome::Resumed:
        EXPECT_EQ(manager().isPaused, c.outcome == Outcome::Paused);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.outcome == Outcome::Paused ? 0.0f : 1.0f);
        break;
      case Outcome::RodeAgain:
        // Straight back into the game scene: no loading scene, no advertisement pass.
        EXPECT_FALSE(before) << "the old run's scene is gone";
        EXPECT_EQ(world->activeScene().name(), "Game");
        ASSERT_TRUE(XPGameManager::instance);
        EXPECT_TRUE(manager().isPlaying);
        EXPECT_EQ(log.count("Loaded scene LoaderStart") + log.count("Loaded scene Ads"), 0);
        break;
      case Outcome::Left:
        EXPECT_EQ(XPSettings::CurrentLevelToLoad, "MainMenu");
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        break;
    }
  }
}

TEST_F(RunKeysTest, RAndTheRestartButtonInOneFrameLeaveOnce) {
  enter(State::Over);
  LogCapture log;
  manager().RideAgain();
  manager().restartGame();
  manager().MainMenu();
  EXPECT_EQ(log.count("Already leaving the run"), 2);
  frame();
  EXPECT_EQ(world->activeScene().name(), "Game");
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "Game");
}

}  // namespace
}  // namespace hp::test
