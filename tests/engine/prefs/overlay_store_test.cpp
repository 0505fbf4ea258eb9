/*
 * Checks that a store laid over another answers for shown and hidden keys by itself and passes the
 * rest through. The test fills the lower store first, then writes through the overlay and looks at
 * both sides to see where each value went.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/overlay_prefs_store.h"

namespace hp {
namespace {

TEST(OverlayPrefsStore, ShownKeysStayInTheOverlayAndEverythingElseReachesTheStoreBelow) {
  auto base = std::make_shared<MemoryPrefsStore>();
  base->setString("AAA_Players_SelectedMenuItem", "Dom");
  base->setInt("AAA_Superman", 1);
  base->setInt("AAA_currency", 40);
  OverlayPrefsStore overlay(base, {{"AAA_Players_SelectedMenuItem", std::string("Nia")}}, {"AAA_Superman"});

  EXPECT_EQ(overlay.getString("AAA_Players_SelectedMenuItem"), "Nia");
  EXPECT_FALSE(overlay.hasKey("AAA_Superman")) << "a hidden key reads as absent";
  EXPECT_EQ(overlay.getInt("AAA_currency"), 40);

  overlay.setInt("AAA_currency", 65);  // a run's coins reach the save
  // Neither of these two writes may reach the lower store, though its keys exist there too.
  overlay.setString("AAA_Players_SelectedMenuItem", "Lee");
  overlay.setInt("AAA_Superman", 1);
  EXPECT_EQ(base->getInt("AAA_currency"), 65);
  EXPECT_EQ(base->getString("AAA_Players_SelectedMenuItem"), "Dom") << "the player's own choice is untouched";
  EXPECT_EQ(overlay.getString("AAA_Players_SelectedMenuItem"), "Lee");

  // The overlay had just been given this key, so the delete removes its own value only; the lower
  // store's 1 neither vanishes nor shows through again.
  overlay.deleteKey("AAA_Superman");
  EXPECT_EQ(base->getInt("AAA_Superman"), 1);
  const std::vector<PrefsEntry> seen = overlay.entries();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].key, "AAA_Players_SelectedMenuItem");
  EXPECT_EQ(std::get<std::string>(seen[0].value), "Lee");
  EXPECT_EQ(seen[1].key, "AAA_currency");
}

}  // namespace
}  // namespace hp
