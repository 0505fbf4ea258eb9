/*
 * Checks which models under a ragdoll's holder are active, given the rider name held by the player
 * manager. A test sets up the manager, or leaves it out, before it calls ragdoll(), and reads the
 * result without running a frame, so the selection must be done by the time ragdoll() returns.
 */
#include <gtest/gtest.h>

#include "game/frontend/xp_player_manager.h"
#include "game/ride/xp_set_rag_doll.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class RagdollTest : public test::WorldTest {
 protected:
  /// A ragdoll template's tree: the component and its holder of models, built like a template.
  GameObject& ragdoll(std::initializer_list<const char*> models) {
    // The scope stays open until the function returns, so the models exist and modelsHolder is set
    // before it closes.
    ConstructionScope scope(*world);
    GameObject& root = make("Ragdoll");
    GameObject& holder = make("Models", &root.transform());
    for (const char* name : models) make(name, &holder.transform());
    root.addComponent<XPSetRagDoll>().modelsHolder = &holder.transform();
    return root;
  }
  bool shown(GameObject& root, const char* model) {
    return root.transform().find(std::string("Models/") + model)->gameObject().activeSelf();
  }
};

TEST_F(RagdollTest, ShowsEveryModelWhoseNameContainsTheSelectedPlayer) {
  XPPlayerManager& players = make("PlayerManager").addComponent<XPPlayerManager>();
  players.nameOfSelectedPlayer = "Dom";
  // The rider name may sit anywhere in the model name: at the end of Ragdoll_Dom, at the start of
  // Dom_Helmet.
  GameObject& root = ragdoll({"Ragdoll_Dom", "Dom_Helmet", "Ragdoll_Kai", "ragdoll_dom"});
  EXPECT_TRUE(shown(root, "Ragdoll_Dom"));
  EXPECT_TRUE(shown(root, "Dom_Helmet"));
  EXPECT_FALSE(shown(root, "Ragdoll_Kai"));
  EXPECT_FALSE(shown(root, "ragdoll_dom"));  // the match is case-sensitive
}

TEST_F(RagdollTest, WithoutAPlayerManagerEveryModelStaysHidden) {
  test::LogCapture log;
  GameObject& root = ragdoll({"Ragdoll_Dom", "Ragdoll_Kai"});
  EXPECT_FALSE(shown(root, "Ragdoll_Dom"));
  EXPECT_FALSE(shown(root, "Ragdoll_Kai"));
  EXPECT_TRUE(log.contains("no player manager"));
}

TEST_F(RagdollTest, AnEmptyRiderNameShowsNoModelRatherThanAll) {
  XPPlayerManager& players = make("PlayerManager").addComponent<XPPlayerManager>();
  players.nameOfSelectedPlayer = "";
  test::LogCapture log;
  GameObject& root = ragdoll({"Ragdoll_Dom", "Ragdoll_Kai"});
  // A plain substring test accepts an empty name for every model, so this case has to be ruled out
  // separately.
  EXPECT_FALSE(shown(root, "Ragdoll_Dom"));
  EXPECT_FALSE(shown(root, "Ragdoll_Kai"));
  EXPECT_TRUE(log.contains("no rider is selected"));
}

}  // namespace
}  // namespace hp
