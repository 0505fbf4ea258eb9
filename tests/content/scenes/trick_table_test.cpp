// The trick table against what the game builds from it: every trick the input can ask for has a
// pose in both rider controllers, a key hint, a touch button, a line on the pause panel and, when
// it needs an unlock, an unlock record that shows and hides exactly its own controls.
#include <gtest/gtest.h>

#include <string>

#include "content/hud/trick_controls.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_kit.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/trick.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {

namespace {

class TrickTableAgreement : public GameScenesTest {
 protected:
  // Gets into the level with every trick that needs an unlock owned, or with none bought. The
  // ownership keys are written before the scene loads, so they are there from its first frame. A
  // failed load ends only this helper, not the calling test, as gtest's ASSERT returns from the
  // function it stands in.
  void enterGame(bool touch, bool ownEverything) {
    if (ownEverything) {
      for (const TrickRow& trick : trickTable()) {
        if (!trick.unlockKey.empty()) Prefs::setInt(prefkeys::menuKitKey(trick.unlockKey), 1);
      }
    }
    registerScenes(touch);
    ASSERT_TRUE(world->sceneManager().loadSceneImmediately("BuildLevel1"));
    frames(2);
  }
  GameObject* object(const std::string& name) { return world->findObject(name, true); }
  // A missing object and a hidden one both give false; tests that must tell them apart use
  // object().
  bool shown(const std::string& name) {
    GameObject* o = object(name);
    return o && o->activeInHierarchy();
  }
  /// The texts below `name`, joined.
  std::string textsOf(const std::string& name) {
    // The bar after each text keeps neighbours apart: "Q" and "Flip" give "Q|Flip|", so a search
    // cannot match across two texts. A missing object gives an empty string.
    std::string all;
    GameObject* root = object(name);
    if (!root) return all;
    for (Text* text : root->getComponentsInChildren<Text>(true)) all += text->text() + "|";
    return all;
  }
  // Prefs here is the manager's record type, not the preferences class that enterGame writes
  // through. The pointer leads into the manager's own list, so use it only while the scene stands.
  // Null means no game, no manager or no such key.
  const XPUnlockManager::Prefs* unlockRecord(std::string_view key) {
    XPUnlockManager* unlocks = XPGameManager::instance ? XPGameManager::instance->unlocks.get() : nullptr;
    if (!unlocks) return nullptr;
    for (const XPUnlockManager::Prefs& record : unlocks->prefs) {
      if (record.unlockPrefName == key) return &record;
    }
    return nullptr;
  }
};

// Goes over the whole table, not just the listed tricks, and loads no scene: the controllers come
// from the world's resources. A trick's identifier names both its state and its trigger, so
// renaming one without the others fails here.
TEST_F(TrickTableAgreement, EveryTrickHasATriggeredPoseInBothRiderControllers) {
  registerScenes();
  for (const char* name : {"HumanScooter", "HumanBMX"}) {
    auto controller = world->resources().load<AnimatorController>(name);
    ASSERT_NE(controller, nullptr) << name;
    for (const TrickRow& trick : trickTable()) {
      const std::string id(trick.identifier);
      const AnimatorState* state = controller->findState(id);
      ASSERT_NE(state, nullptr) << name << " " << id;
      EXPECT_NE(state->clip, nullptr) << name << " " << id;
      EXPECT_NE(controller->findParameter(id), nullptr) << name << " has no trigger " << id;
    }
  }
}

TEST_F(TrickTableAgreement, EveryTrickTheInputAsksForHasAHintAndAPauseLine) {
  enterGame(false, true);
  for (const TrickRow* trick : content::listedTricks()) {
    const std::string id(trick->identifier);
    EXPECT_TRUE(shown("Hint_" + id)) << id;
    const std::string hint = textsOf("Hint_" + id);
    // The key hint and the display name may sit in separate texts under the hint, so each is
    // searched for on its own.
    EXPECT_NE(hint.find(content::keyHint(*trick)), std::string::npos) << hint;
    EXPECT_NE(hint.find(std::string(trick->displayName)), std::string::npos) << hint;
    const std::string pause = textsOf("PauseKey_" + id);
    EXPECT_NE(pause.find(content::keyHint(*trick)), std::string::npos) << id << ": " << pause;
  }
  // Keeps the loop above from passing on an empty or shortened list; a trick added to or dropped
  // from the listed ones changes this number.
  EXPECT_EQ(content::listedTricks().size(), 8u);
}

TEST_F(TrickTableAgreement, EveryTrickTheInputAsksForHasATouchButtonNamedAfterIt) {
  enterGame(true, true);
  for (const TrickRow* trick : content::listedTricks()) {
    // The touch button bears the bare identifier, without the "Hint_" or "PauseKey_" prefix of the
    // other controls.
    const std::string id(trick->identifier);
    GameObject* button = object(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_TRUE(button->activeInHierarchy()) << id;
    EXPECT_NE(button->getComponent<UiKitButton>(), nullptr) << id;
    EXPECT_NE(textsOf(id).find(std::string(trick->displayName)), std::string::npos) << id;
  }
}

TEST_F(TrickTableAgreement, EveryUnlockKeyHasARecordOverItsOwnControls) {
  // With nothing bought, every trick that has an unlock key must come up locked and its hint
  // hidden, while one without a key must show at once.
  enterGame(false, false);
  for (const TrickRow* trick : content::listedTricks()) {
    const std::string id(trick->identifier);
    if (trick->unlockKey.empty()) {
      EXPECT_TRUE(shown("Hint_" + id)) << id << " needs no unlock";
      continue;
    }
    const XPUnlockManager::Prefs* record = unlockRecord(trick->unlockKey);
    ASSERT_NE(record, nullptr) << "no unlock record for " << trick->unlockKey;
    // Compares the objects themselves: a record pointing at another trick's hint would show and
    // hide the wrong one.
    EXPECT_EQ(record->sceneObject.get(), object("Hint_" + id)) << id;
    EXPECT_EQ(record->sceneObjectMobile.get(), object(id)) << id;
    EXPECT_EQ(record->leftButtonIcon, trick->modifier) << id;
    EXPECT_FALSE(record->unlocked) << id;
    EXPECT_FALSE(shown("Hint_" + id)) << id << " shows while locked";
  }
}

}  // namespace

}  // namespace hp::test
