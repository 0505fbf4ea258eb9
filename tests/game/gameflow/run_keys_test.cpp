/*
 * Presses keys and pad buttons in a running, paused or finished run and checks what the run does
 * next. Each case enters its state through real scene loads, taps one binding and then looks at
 * the manager, the time scale and the active scene. Two further tests cover several ways out
 * chosen in one frame, and bindings the player has changed.
 */
#include "game/gameflow/run_keys.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/controls/control_settings.h"
#include "tests/game/gameflow/game_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class RunKeysTest : public GameSceneTest {
 protected:
  enum class State { Playing, Paused, Over };
  // RodeAgain means a new run in a freshly loaded game scene; Left means the run is heading for
  // the main menu.
  enum class Outcome { Nothing, Paused, Resumed, RodeAgain, Left };

  // The first frame starts the scene so that the manager can be paused or ended; the second lets
  // that state settle before a key arrives.
  void enter(State state) {
    registerScenes();
    world->sceneManager().loadSceneImmediately("Game");
    frame();
    if (state == State::Paused) manager().TogglePause();
    if (state == State::Over) manager().EndGame();
    frame();
  }
  /// One press of a key or a pad button.
  void tap(const InputBinding& binding) {
    // Holds the binding down for exactly one frame. The frame after the release also gives a scene
    // switch that the press asked for time to happen.
    if (binding.isPad()) {
      Input::pressPadButton(binding.padButton());
      frame();
      Input::releasePadButton(binding.padButton());
    } else {
      Input::pressKey(binding.keyCode());
      frame();
      Input::releaseKey(binding.keyCode());
    }
    frame();
  }
};

TEST_F(RunKeysTest, EachKeyDoesWhatItsPanelSays) {
  struct Case {
    State state;
    InputBinding key;
    Outcome outcome;
  };
  using B = InputBinding;
  const Case cases[] = {
      {State::Playing, B::key(KeyCode::Escape), Outcome::Paused},
      {State::Playing, B::pad(PadButton::Start), Outcome::Paused},
      {State::Playing, B::key(KeyCode::R), Outcome::Nothing},
      {State::Playing, B::key(KeyCode::M), Outcome::Nothing},
      {State::Playing, B::pad(PadButton::South), Outcome::Nothing},  // the grab, while riding
      {State::Paused, B::key(KeyCode::Escape), Outcome::Resumed},
      {State::Paused, B::pad(PadButton::Start), Outcome::Resumed},
      {State::Paused, B::key(KeyCode::M), Outcome::Left},
      {State::Paused, B::pad(PadButton::East), Outcome::Left},
      // From the pause panel by the bindings that mean nothing else there: a pad's south presses
      // the panel's focused button instead (its RIDE AGAIN button serves the pad).
      {State::Paused, B::key(KeyCode::R), Outcome::RodeAgain},
      {State::Paused, B::pad(PadButton::South), Outcome::Nothing},
      {State::Over, B::key(KeyCode::R), Outcome::RodeAgain},
      {State::Over, B::pad(PadButton::Start), Outcome::RodeAgain},
      {State::Over, B::pad(PadButton::South), Outcome::RodeAgain},
      {State::Over, B::pad(PadButton::Back), Outcome::Left},
      {State::Over, B::key(KeyCode::M), Outcome::Left},
      {State::Over, B::key(KeyCode::Escape), Outcome::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(formatBinding(c.key) + " in state " + std::to_string(int(c.state)));
    // Each row gets a new world, so no pause, key state or scene carries over from the row before.
    // The services and the selected place are set again for it.
    world = std::make_unique<World>(1);
    world->get<ServicesSystem>().setGameServices(services);
    selectPlace("City");
    // Starts before the scene is entered, so the later count of loading scenes covers the whole
    // row; entering "Game" directly adds none.
    LogCapture log;
    enter(c.state);
    // Turns empty once the old scene is destroyed, which tells a new run from the old one still
    // going.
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
        // A pause stops the game by setting the time scale to 0, and resuming has to bring it back
        // to 1.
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
        // Checks the destination and not the active scene, since a loading scene may still be in
        // between at this point.
        EXPECT_EQ(XPSettings::CurrentLevelToLoad, "MainMenu");
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        break;
    }
  }
}

TEST_F(RunKeysTest, RAndTheRestartButtonInOneFrameLeaveOnce) {
  enter(State::Over);
  LogCapture log;
  // Three ways out before any frame runs: the first wins, and the other two each log one line. The
  // destination stays "Game", so the late MainMenu() call has not overwritten it.
  manager().RideAgain();
  manager().restartGame();
  manager().MainMenu();
  EXPECT_EQ(log.count("Already leaving the run"), 2);
  frame();
  EXPECT_EQ(world->activeScene().name(), "Game");
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "Game");
}

TEST_F(RunKeysTest, ReboundKeysPauseAndLeaveAndTheOldOnesNoLonger) {
  enter(State::Playing);
  ControlSettings& keys = world->get<ControlSettings>();
  // Takes the pause action's first slot, which Escape held until now, so Escape must stop working
  // as soon as P takes over.
  ASSERT_TRUE(keys.bind(ActionGroup::Ride, int(RideAction::Pause), 0, InputBinding::key(KeyCode::P)).ok);
  tap(InputBinding::key(KeyCode::Escape));
  EXPECT_FALSE(manager().isPaused);
  tap(InputBinding::key(KeyCode::P));
  EXPECT_TRUE(manager().isPaused);
  // Ride again acts only once a run is over, so it may share a key with the pause.
  EXPECT_TRUE(keys.bind(ActionGroup::Ride, int(RideAction::Restart), 1, InputBinding::key(KeyCode::P)).ok);
  EXPECT_FALSE(keys.bind(ActionGroup::Ride, int(RideAction::MainMenu), 1, InputBinding::key(KeyCode::P)).ok)
      << "main menu acts on the pause panel too";
}

}  // namespace
}  // namespace hp::test
