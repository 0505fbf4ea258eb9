#pragma once
// A fresh world on an empty in-memory store, with every process-wide static of the persistent
// state put back to its start-of-process value before and after each case.
#include "engine/prefs/prefs.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_delete_prefs.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

inline void resetPersistentStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
  XPDeletePrefs::resetForTesting();
}

class PersistenceTest : public WorldTest {
 protected:
  void SetUp() override { resetPersistentStatics(); }
  void TearDown() override {
    WorldTest::TearDown();
    resetPersistentStatics();
  }

  PrefsStore& store() { return Prefs::store(); }
};

}  // namespace hp::test
