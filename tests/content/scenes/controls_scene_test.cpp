// The game scene through the player's controls: hints that name the current keys, a slower game,
// a pad's pause, and keys and pads reaching every button of every panel.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/hud/controls_screen.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_kit.h"
#include "game/controls/control_settings.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/trick.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {
namespace {

using B = InputBinding;

// Every test here gets the world from GameScenesTest and drives it by hand, so nothing changes
// until frame() or frames() runs. Tests that try several cases replace the world for each one, and
// references taken from the old world end with it.
class ControlsInTheGame : public GameScenesTest {
 protected:
  // The unlock preferences are written before the scene loads, so that the ride starts with the
  // whole trick table owned. The returned reference belongs to the loaded scene: after a reload or
  // a new world, take XPGameManager::instance again.
  XPGameManager& enterGame() {
    for (const TrickRow& trick : trickTable()) {
      // A trick with an empty unlock key needs no purchase, so there is no preference to write for
      // it.
      if (!trick.unlockKey.empty()) Prefs::setInt(prefkeys::menuKitKey(trick.unlockKey), 1);
    }
    registerScenes();
    EXPECT_TRUE(world->sceneManager().loadSceneImmediately("BuildLevel1"));
    frames(2);
    return *XPGameManager::instance;
  }
  // The second argument also finds inactive objects, which lets a test look at a closed panel such
  // as ControlsLayer.
  GameObject* object(const std::string& name) { return world->findObject(name, true); }
  // Each text is followed by a bar, so a search for "K|" matches only where a text ends in K. A
  // missing object gives an empty string, which makes a search fail instead of reading through
  // null.
  std::string textsOf(const std::string& name) {
    std::string all;
    if (GameObject* root = object(name)) {
      for (Text* text : root->getComponentsInChildren<Text>(true)) all += text->text() + "|";
    }
    return all;
  }
  ControlSettings& controls() { return world->get<ControlSettings>(); }
  // The key is down for one frame and up for the next. Without the frame after the release, two
  // taps in a row could look like one long press.
  void tapKey(KeyCode key) {
    Input::pressKey(key);
    frame();
    Input::releaseKey(key);
    frame();
  }
  void tapPad(PadButton button) {
    Input::pressPadButton(button);
    frame();
    Input::releasePadButton(button);
    frame();
  }
  // The dash stands for no focus. It matches no button's name, so a comparison fails with a
  // readable message rather than on a null object.
  std::string focused() {
    GameObject* f = world->get<FocusNavigator>().focused();
    return f ? f->name() : "-";
  }
};

TEST_F(ControlsInTheGame, EveryHintNamesTheCurrentBindingOfKeysOrPad) {
  enterGame();
  // By default the flip has two keys, and the hint joins them with a slash: W in the first slot,
  // the up arrow in the second.
  const std::string flipLine = "TUTORIAL: Hold W / \u2191 to flip your player.";
  EXPECT_EQ(object("TutorialInfo")->getComponent<Text>()->text(), flipLine);
  EXPECT_NE(textsOf("Hint_ROTATE_VERTICAL").find("W / \u2191"), std::string::npos);

  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::TrickUp), 0, B::key(KeyCode::K)).ok);
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::Grab), 0, B::key(KeyCode::Space)).ok);
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::Restart), 0, B::key(KeyCode::T)).ok);
  frame();
  EXPECT_NE(textsOf("Hint_ROTATE_VERTICAL").find("K / \u2191"), std::string::npos) << textsOf("Hint_ROTATE_VERTICAL");
  XPGameManager::instance->TogglePause();
  UiKit::show("Win", "WinMenu");
  frames(2);
  EXPECT_NE(textsOf("PauseKey_ROTATE_VERTICAL").find("K / \u2191"), std::string::npos);
  // A trick made of two actions names only the first key of each: Grab's SPACE and TrickUp's K,
  // though TrickUp still has the arrow as well.
  EXPECT_NE(textsOf("Hint_NO_FOOTER").find("SPACE + K"), std::string::npos) << textsOf("Hint_NO_FOOTER");
  EXPECT_NE(textsOf("PauseKey_Restart").find("T|"), std::string::npos) << textsOf("PauseKey_Restart");
  EXPECT_NE(textsOf("RestartHint").find("T: ride again    M: main menu"), std::string::npos) << textsOf("RestartHint");
  EXPECT_EQ(object("TutorialInfo")->getComponent<Text>()->text(), "TUTORIAL: Hold K / \u2191 to flip your player.");
  EXPECT_NE(textsOf("LeftButtonInfo").find("Hold SPACE for grabs"), std::string::npos) << textsOf("LeftButtonInfo");

  // Picking up a pad: the hints speak its buttons.
  world->get<InputSystem>().padConnected(PadStyle::PlayStation, "Test pad");
  frames(2);
  EXPECT_NE(textsOf("Hint_ROTATE_VERTICAL").find("D-PAD \u2191"), std::string::npos);
  EXPECT_NE(textsOf("Hint_NO_FOOTER").find("\u2715 + D-PAD \u2191"), std::string::npos) << textsOf("Hint_NO_FOOTER");
  EXPECT_NE(textsOf("Hint_Pause").find("OPTIONS"), std::string::npos);
  // The pad stays connected, so it is the key press alone that turns the hints back to the
  // keyboard's names.
  tapKey(KeyCode::F1);  // back at the keyboard
  EXPECT_NE(textsOf("Hint_Pause").find("ESC"), std::string::npos);
}

TEST_F(ControlsInTheGame, AtHalfSpeedAJumpTakesTwiceTheFramesAndTheRunIsMarkedAssisted) {
  // Rides to the first takeoff at the given speed in percent and returns how many frames the jump
  // lasts. Both calls build the same world and settings, so that the speed is all that differs
  // between the two counts.
  const auto airFrames = [this](int speed) {
    world = std::make_unique<World>(3);
    resetProcessStatics();
    Prefs::setInt("AAA_Tutorial", 0);
    // The speed is saved before the scene loads and is checked below as a time scale: 50 must give
    // 0.5.
    Prefs::setInt(ControlKeys::kGameSpeed, speed);
    XPGameManager& game = enterGame();
    const ScooterController& rider = *game.scooterController;
    // This counter hides the fixture's frames() inside the lambda, so time is advanced with
    // frame() alone.
    int frames = 0;
    // Both loops stop after 1200 frames, 20 seconds at 60 a second. If the rider never takes off,
    // the second loop counts nothing, and the 0 it returns fails the check on the full-speed jump.
    for (int i = 0; i < 60 * 20 && !rider.inAir; ++i) frame();
    for (; rider.inAir && frames < 60 * 20; ++frames) frame();
    EXPECT_FLOAT_EQ(Time::timeScale(), float(speed) / 100.0f);
    EXPECT_EQ(game.assisted, speed < 100);
    return frames;
  };
  const int full = airFrames(100);
  const int half = airFrames(50);
  ASSERT_GT(full, 10);
  // Half the time per frame: twice the frames, give or take what the track's finer steps change
  // in where the reversal's ease is sampled.
  EXPECT_NEAR(half, 2 * full, 0.06 * 2 * full);

  // The manager is the one left by the last call, the run at half speed, so its report must carry
  // the assisted mark. Calling airFrames(100) last would break the checks below.
  XPGameManager::instance->score = 1500;
  XPGameManager::instance->EndGame();
  EXPECT_TRUE(log.contains("Game services: reported 1500 (assisted)"));
  EXPECT_TRUE(log.contains("Run over: 1500 points, 10 coins")) << "an assisted run earns the same coins";
}

TEST_F(ControlsInTheGame, APadsStartPausesAndResumesAndAReboundPauseKeyToo) {
  XPGameManager& game = enterGame();
  tapPad(PadButton::Start);
  EXPECT_TRUE(game.isPaused);
  tapPad(PadButton::Start);
  EXPECT_FALSE(game.isPaused);
  // Slot 0 of Pause holds Escape until now. Overwriting it must both free Escape and make P toggle
  // the pause in each direction.
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::Pause), 0, B::key(KeyCode::P)).ok);
  tapKey(KeyCode::Escape);
  EXPECT_FALSE(game.isPaused) << "Escape is free now";
  tapKey(KeyCode::P);
  EXPECT_TRUE(game.isPaused);
  tapKey(KeyCode::P);
  EXPECT_FALSE(game.isPaused);
}

// Losing the pad acts through the pause key, which toggles. The key may therefore be sent only
// while riding: a tap in a paused run would resume it, and a finished run has nothing to pause.
TEST_F(ControlsInTheGame, APadUnpluggedMidRunPausesItAsATapOfThePauseKey) {
  struct Case {
    const char* when;
    void (*before)(XPGameManager& game);
    bool pausedAfter;
  };
  const Case cases[] = {
      {"riding", [](XPGameManager&) {}, true},
      {"paused", [](XPGameManager& game) { game.TogglePause(); }, true},  // stays paused
      {"run over", [](XPGameManager& game) { game.EndGame(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    world = std::make_unique<World>(3);
    resetProcessStatics();
    Prefs::setInt("AAA_Tutorial", 0);
    XPGameManager& game = enterGame();
    Input::system().padConnected(PadStyle::Xbox, "Test pad");
    frames(2);
    c.before(game);
    frame();
    std::vector<std::string> keys;
    // Listens to input as it is applied and keeps key events only, so that pad events don't
    // disturb the comparison. The handler writes to a local vector, so it is unsubscribed before
    // that vector goes out of scope.
    const auto listening = Input::system().applied.subscribe([&](std::int64_t, const InputEvent& e) {
      if (e.type == InputEvent::Type::Key) keys.push_back(std::string(keyName(e.key)) + (e.down ? " down" : " up"));
    });
    Input::system().padDisconnected();
    // Three frames leave room for both halves of the tap, the press and the release, to be applied
    // before listening ends.
    frames(3);
    Input::system().applied.unsubscribe(listening);
    EXPECT_EQ(game.isPaused, c.pausedAfter);
    // What a recording keeps, so the run's replay pauses on the same frame.
    if (&c == &cases[0]) {
      EXPECT_EQ(keys, (std::vector<std::string>{"Escape down", "Escape up"}));
    } else {
      EXPECT_TRUE(keys.empty());
    }
  }
}

TEST_F(ControlsInTheGame, ThePausePanelRidesAgainByRAndByAPadThroughItsButton) {
  for (bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad" : "key");
    world = std::make_unique<World>(3);
    resetProcessStatics();
    Prefs::setInt("AAA_Tutorial", 0);
    XPGameManager& game = enterGame();
    game.TogglePause();
    frames(2);
    // This Ref turns false once the manager it points to is destroyed, which is how the reload is
    // detected. The plain reference above must not be used after that point.
    const Ref<XPGameManager> before = XPGameManager::instance;
    if (pad) {
      // No direction has been pressed yet, so this shows that RESUME is pressed by default. The
      // run is then paused again to reach the other button.
      tapPad(PadButton::South);
      ASSERT_FALSE(game.isPaused) << "south presses the focused RESUME";
      tapPad(PadButton::Start);
      ASSERT_TRUE(game.isPaused);
      frames(2);
      tapPad(PadButton::DpadDown);  // shows the focus on RESUME
      // The first direction only made the focus visible; this second one is what moves it.
      tapPad(PadButton::DpadRight);
      ASSERT_EQ(focused(), "PauseRideAgainButton");
      tapPad(PadButton::South);
    } else {
      tapKey(KeyCode::R);
    }
    frames(3);
    EXPECT_FALSE(before) << "the run's scene was reloaded";
    ASSERT_TRUE(XPGameManager::instance);
    EXPECT_FALSE(XPGameManager::instance->isPaused);
    // Pausing stops the time scale, so a restart from the pause panel has to start time again or
    // the new run would stand still.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
}

// Walks each panel with keys and then with a pad, collecting the names the focus lands on. The
// sets must be equal, so a button out of reach fails, and so does a focus that strays outside the
// panel or is lost.
TEST_F(ControlsInTheGame, KeysAndAPadReachEveryButtonOfEveryPanel) {
  struct Panel {
    const char* name;
    std::function<void(XPGameManager&)> open;
    std::set<std::string> buttons;
    const char* first;
  };
  const Panel panels[] = {
      {"pause",
       [](XPGameManager& game) { game.TogglePause(); },
       {"ResumeButton", "PauseRideAgainButton", "PauseControlsButton", "PauseMainMenuButton"},
       "ResumeButton"},
      {"game over",
       [this](XPGameManager& game) {
         game.EndGame();
         // The game-over panel comes about three seconds after the crash; 210 frames are three and
         // a half.
         frames(3 * 60 + 30);
       },
       {"RestartButton", "MainMenuButton"},
       "RestartButton"},
  };
  for (const Panel& panel : panels) {
    for (bool pad : {false, true}) {
      SCOPED_TRACE(std::string(panel.name) + (pad ? " with a pad" : " with keys"));
      world = std::make_unique<World>(3);
      resetProcessStatics();
      Prefs::setInt("AAA_Tutorial", 0);
      XPGameManager& game = enterGame();
      frame();
      // During the ride the arrows and the d-pad do tricks, so the focus must find no button to
      // land on until a panel opens.
      EXPECT_EQ(world->get<FocusNavigator>().candidates().size(), 0u) << "nothing to focus over the ride";
      panel.open(game);
      frames(2);
      std::set<std::string> reached;
      // Makes one move with the device under test and records where the focus ends up. Moves made
      // without it are missing from the result.
      const auto step = [&](KeyCode key, PadButton button) {
        pad ? tapPad(button) : tapKey(key);
        reached.insert(focused());
      };
      step(KeyCode::DownArrow, PadButton::DpadDown);
      EXPECT_EQ(focused(), panel.first);
      // Three moves are enough to cross four buttons, and on the panel with two the extra ones
      // must not leave it. The pad goes right by its stick and left by its d-pad, so both are
      // tried.
      for (int i = 0; i < 3; ++i) step(KeyCode::RightArrow, PadButton::StickRight);
      for (int i = 0; i < 3; ++i) step(KeyCode::LeftArrow, PadButton::DpadLeft);
      EXPECT_EQ(reached, panel.buttons);
      EXPECT_TRUE(world->get<FocusNavigator>().showing());
    }
  }
}

TEST_F(ControlsInTheGame, PressingTheFocusedButtonDoesWhatAClickDoes) {
  XPGameManager& game = enterGame();
  game.TogglePause();
  frames(2);
  tapPad(PadButton::DpadDown);
  ASSERT_EQ(focused(), "ResumeButton");
  tapPad(PadButton::South);
  EXPECT_FALSE(game.isPaused);
}

TEST_F(ControlsInTheGame, TheControlsScreenRebindsByPressRefusesDuplicatesAndClears) {
  XPGameManager& game = enterGame();
  game.TogglePause();
  frames(2);
  ASSERT_TRUE(world->get<UiEventSystem>().click("PauseControlsButton"));
  frame();
  // Looks the label up again on each call, because the message changes from step to step.
  const auto message = [this] { return object("ControlsMessage")->getComponent<Text>()->text(); };
  const auto slot = [this](const std::string& name) { return textsOf(name); };

  // A slot, then the new key: the flip moves from W to K.
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsSlot_TRICK_UP_1"));
  frame();
  EXPECT_NE(slot("ControlsSlot_TRICK_UP_1").find("press a key"), std::string::npos);
  tapKey(KeyCode::K);
  EXPECT_EQ(controls().ride().bindings(int(RideAction::TrickUp))[0], B::key(KeyCode::K));
  EXPECT_NE(slot("ControlsSlot_TRICK_UP_1").find("K|"), std::string::npos) << slot("ControlsSlot_TRICK_UP_1");

  // A key another riding action holds: refused, and said why.
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsSlot_GRAB_2"));
  frame();
  tapKey(KeyCode::A);
  EXPECT_EQ(message(), "A is already Trick left; choose another");
  EXPECT_EQ(controls().ride().bindings(int(RideAction::Grab))[1], B::key(KeyCode::LeftShift));

  // Escape while waiting is a key like any other: the screen neither closes nor resumes.
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsSlot_MAIN_MENU_2"));
  frame();
  tapKey(KeyCode::Escape);
  EXPECT_TRUE(game.isPaused);
  EXPECT_TRUE(object("ControlsLayer")->activeSelf());
  EXPECT_EQ(message(), "ESC is already Pause; choose another") << "pause and main menu both act while paused";

  // Backspace clears a second key; the last one stays.
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsSlot_TRICK_UP_2"));
  frame();
  tapKey(KeyCode::Backspace);
  EXPECT_TRUE(controls().ride().bindings(int(RideAction::TrickUp))[1].empty());
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsSlot_TRICK_UP_1"));
  frame();
  tapKey(KeyCode::Backspace);
  EXPECT_EQ(message(), "Trick up needs at least one key");

  // A mouse click on another action's slot is never taken for a binding; nor is waiting.
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsSlot_PAUSE_2"));
  // Waits five frames past the capture time. The run is paused and its time scale stopped, yet the
  // wait must still run out.
  frames(int(content::ControlsScreen::kCaptureSeconds * 60) + 5);
  EXPECT_EQ(message(), "No key came; unchanged");
  EXPECT_TRUE(controls().ride().bindings(int(RideAction::Pause))[1].empty());

  // The pad tab takes pad buttons.
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsPadTab"));
  // On the pad tab the same slot name means another binding: the keys fill indexes 0 and 1, the
  // pad's buttons follow from 2, so RESTART_1 is now bindings()[2].
  ASSERT_TRUE(world->get<UiEventSystem>().click("ControlsSlot_RESTART_1"));
  frame();
  tapPad(PadButton::West);
  EXPECT_EQ(controls().ride().bindings(int(RideAction::Restart))[2], B::pad(PadButton::West));

  // Back with the pad's east closes the screen; the run stays paused.
  tapPad(PadButton::East);
  EXPECT_FALSE(object("ControlsLayer")->activeSelf());
  EXPECT_TRUE(game.isPaused);
  // The saved text lists the slots in order: K, a dash for the second key cleared above, then the
  // two pad bindings, which the key changes left alone.
  EXPECT_EQ(Prefs::getString("Controls.Bind.TRICK_UP"), "key:K - pad:DpadUp pad:StickUp");
}

TEST_F(ControlsInTheGame, KeysAndAPadReachEveryControlOfTheControlsScreen) {
  XPGameManager& game = enterGame();
  game.TogglePause();
  frames(2);
  ASSERT_TRUE(world->get<UiEventSystem>().click("PauseControlsButton"));
  frame();
  FocusNavigator& focus = world->get<FocusNavigator>();
  // These pointers are compared and followed throughout the test, so the screen has to stay open
  // to the end.
  const std::vector<Selectable*> among = focus.candidates();
  ASSERT_GT(among.size(), 30u);
  for (Selectable* s : among) {
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // name begins with "Controls".
    EXPECT_NE(s->gameObject().name().rfind("Controls", 0), std::string::npos)
        << s->gameObject().name() << ": nothing under the screen takes the focus";
  }

  // Every control is reached from the first by the moves the arrows and the d-pad make.
  tapKey(KeyCode::DownArrow);
  ASSERT_EQ(focused(), "ControlsBackButton") << "the screen's focus starts on BACK";
  std::set<Selectable*> reached{among.front()};
  std::vector<Selectable*> frontier{among.front()};
  // The search has to start where the player's focus does, so the first candidate is replaced by
  // BACK in both collections.
  for (Selectable* s : among) {
    if (s->gameObject().name() == "ControlsBackButton") frontier = {s}, reached = {s};
  }
  // A control joins the frontier only when it is first inserted into the reached set. Moves that
  // lead back to a known control add nothing, so the search ends even though the moves form loops.
  while (!frontier.empty()) {
    Selectable* at = frontier.back();
    frontier.pop_back();
    for (NavCommand d : {NavCommand::Up, NavCommand::Down, NavCommand::Left, NavCommand::Right}) {
      Selectable* next = focus.neighbour(*at, d, among);
      if (next && reached.insert(next).second) frontier.push_back(next);
    }
  }
  for (Selectable* s : among) EXPECT_TRUE(reached.count(s)) << s->gameObject().name() << " cannot be reached";

  // And the keys and the pad do move that way.
  Selectable* back = nullptr;
  for (Selectable* s : among) {
    if (s->gameObject().name() == "ControlsBackButton") back = s;
  }
  ASSERT_NE(back, nullptr);
  // The expected target comes from the same neighbour search that the walk above used, so a real
  // press that lands elsewhere shows that input and search disagree. BACK must have a control
  // above it, as the result is used unchecked.
  const std::string upFromBack = focus.neighbour(*back, NavCommand::Up, among)->gameObject().name();
  tapPad(PadButton::DpadUp);
  EXPECT_EQ(focused(), upFromBack);
  tapKey(KeyCode::DownArrow);
  EXPECT_EQ(focused(), "ControlsBackButton");
}

// The screen is laid out for 16:9; a 4:3 window or a flat one shows it whole, every control on
// it within reach of the pointer and the focus.
TEST_F(ControlsInTheGame, TheControlsScreenFitsA4To3AndAFlatWindow) {
  XPGameManager& game = enterGame();
  game.TogglePause();
  frames(2);
  ASSERT_TRUE(world->get<UiEventSystem>().click("PauseControlsButton"));
  frame();
  // The count at the starting size is the measure for the others: a control that drops out of the
  // candidates in a smaller window shows up as a lower number.
  const std::size_t atSixteenNine = world->get<FocusNavigator>().candidates().size();
  ASSERT_GT(atSixteenNine, 30u);
  struct Size {
    int width, height;
  };
  for (Size size : {Size{800, 600}, Size{1024, 768}, Size{1280, 560}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Screen::setSize(size.width, size.height);
    // The layout is computed on demand from the new screen size, so no frame is needed between the
    // resize and the checks.
    const Rect card = computeUiLayout(*object("ControlsCard")).rect;
    EXPECT_GE(card.xMin(), 0.0f);
    EXPECT_GE(card.yMin(), 0.0f);
    EXPECT_LE(card.xMax(), float(size.width));
    EXPECT_LE(card.yMax(), float(size.height));
    EXPECT_EQ(world->get<FocusNavigator>().candidates().size(), atSixteenNine);
  }
  // The screen size is not part of the world, so it is put back for whatever runs next. The loop
  // uses EXPECT rather than ASSERT, and a failed size still gets here.
  Screen::setSize(1280, 720);
}

}  // namespace
}  // namespace hp::test
