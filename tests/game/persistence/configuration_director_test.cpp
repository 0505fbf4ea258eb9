/*
 * Pins down how ConfigurationDirector sits between the game and the preference store. A read looks
 * in an in-memory cache first, then in the store, and writes the default when the key is missing;
 * a set updates both. Since the cache answers first, direct writes to the store and even its
 * deletion go unseen until the caches are reset, so the order of seeding the store and the first
 * read decides what each test sees.
 */
#include "game/persistence/configuration_director.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using CD = ConfigurationDirector;

class ConfigurationDirectorTest : public test::PersistenceTest {};

// One row per property. The reader wraps results of different types in a PrefsValue so that one
// loop can compare them, with booleans turned into 0 or 1 as they are stored. The key is listed
// apart from the property because they can differ: NetworkSettings.Port lives under Network.Port,
// and Player.Money under AAA_currency.
struct FirstReadCase {
  const char* property;
  std::function<PrefsValue()> read;
  const char* key;
  PrefsValue expected;
};

TEST_F(ConfigurationDirectorTest, FirstReadOnEmptyStoreStoresAndReturnsTheDefault) {
  const FirstReadCase cases[] = {
      {"Audio.SFXVolume", [] { return PrefsValue(CD::Audio::SFXVolume()); }, "Audio.SFXVolume", 0.5f},
      {"Audio.MusicVolume", [] { return PrefsValue(CD::Audio::MusicVolume()); }, "Audio.MusicVolume", 0.4f},
      {"NetworkSettings.GameName", [] { return PrefsValue(CD::NetworkSettings::GameName()); }, "Network.GameName",
       std::string("My Game")},
      {"NetworkSettings.Port", [] { return PrefsValue(CD::NetworkSettings::Port()); }, "Network.Port", 12345},
      {"Player.Name", [] { return PrefsValue(CD::Player::Name()); }, "Player.Name", std::string()},
      {"Player.Money", [] { return PrefsValue(CD::Player::Money()); }, "AAA_currency", 0},
      {"Player.BestScore", [] { return PrefsValue(CD::Player::BestScore()); }, "Player.BestScore", 0},
      {"Player.Hue", [] { return PrefsValue(CD::Player::Hue()); }, "Player.Hue", 62.0f},
      {"Player.HasSeenTutorial", [] { return PrefsValue(CD::Player::HasSeenTutorial() ? 1 : 0); },
       "Player.HasSeenTutorial", 0},
      {"Unlocks.Enabled", [] { return PrefsValue(CD::Unlocks::Enabled() ? 1 : 0); }, "Unlocks.Enabled", 0},
  };
  for (const FirstReadCase& c : cases) {
    SCOPED_TRACE(c.property);
    // Both halves are cleared to imitate a new process: deleting the store alone leaves cached
    // values, and a cached value is returned without being written.
    store().deleteAll();
    CD::resetCachesForTesting();
    EXPECT_EQ(c.read(), c.expected);
    // Exactly one entry may appear, so a read must not store its neighbours' defaults. This has to
    // be an ASSERT because the next lines index the first entry.
    ASSERT_EQ(store().entries().size(), 1u);
    EXPECT_EQ(store().entries()[0].key, c.key);
    EXPECT_EQ(store().entries()[0].value, c.expected);
  }
}

TEST_F(ConfigurationDirectorTest, StoredValueWinsOverTheDefault) {
  // Seeded before the first read; once the property is cached, a direct write would have no effect
  // on it.
  store().setInt("Network.Port", 7777);
  store().setFloat("Player.Hue", 10.0f);
  EXPECT_EQ(CD::NetworkSettings::Port(), 7777);
  EXPECT_EQ(CD::Player::Hue(), 10.0f);
  EXPECT_EQ(store().getInt("Network.Port"), 7777);
}

TEST_F(ConfigurationDirectorTest, CacheDoesNotSeeAWriteBehindItsBack) {
  store().setInt("k", 5);
  EXPECT_EQ(CD::GetInt("k", 0), 5);
  store().setInt("k", 9);
  // The earlier read cached 5, so the 9 stays invisible. Code that writes a cached key must go
  // through the setters, as SetInt does below for both cache and store.
  EXPECT_EQ(CD::GetInt("k", 0), 5);
  CD::SetInt("k", 11);
  EXPECT_EQ(CD::GetInt("k", 0), 11);
  EXPECT_EQ(store().getInt("k"), 11);
}

TEST_F(ConfigurationDirectorTest, EveryNonZeroIntegerReadsTrueThroughGetBool) {
  store().setInt("two", 2);
  store().setInt("minus", -1);
  store().setInt("zero", 0);
  EXPECT_TRUE(CD::GetBool("two", false));
  EXPECT_TRUE(CD::GetBool("minus", false));
  EXPECT_FALSE(CD::GetBool("zero", true));
  EXPECT_TRUE(CD::GetBool("absent", true));
  // A missing flag is stored as its default too, in the integer form: true becomes 1.
  EXPECT_EQ(store().getInt("absent"), 1);

  CD::SetBool("flag", true);
  EXPECT_EQ(CD::GetInt("flag", 0), 1);
  EXPECT_EQ(store().getInt("flag"), 1);
  CD::SetBool("flag", false);
  // The default of 7 proves that false was written as 0 and not left out.
  EXPECT_EQ(store().getInt("flag", 7), 0);
}

TEST_F(ConfigurationDirectorTest, TypesHaveIndependentCacheEntries) {
  CD::SetFloat("shared", 1.5f);
  CD::SetInt("shared", 4);
  // The store holds one value per key, so the later integer replaced the float there. The float
  // survives in its own cache until the caches are reset.
  EXPECT_EQ(CD::GetFloat("shared", 0.0f), 1.5f);
  EXPECT_EQ(CD::GetInt("shared", 0), 4);
  EXPECT_EQ(store().getInt("shared"), 4);
}

// A first read through the wrong type must not turn a stored balance into a default.
TEST_F(ConfigurationDirectorTest, FirstReadOfAKeyOfAnotherTypeKeepsTheStoredValue) {
  store().setInt("AAA_currency", 250);
  store().setString("Audio.SFXVolume", "loud");
  test::LogCapture log;
  // A read of the wrong type hands back the caller's default but does not write it, which is what
  // keeps the 250 and the text intact below.
  EXPECT_EQ(CD::GetFloat("AAA_currency", 3.0f), 3.0f);
  EXPECT_EQ(CD::Audio::SFXVolume(), 0.5f);
  EXPECT_EQ(CD::GetString("AAA_currency", "none"), "none");
  EXPECT_EQ(store().getInt("AAA_currency"), 250);
  EXPECT_EQ(store().getString("Audio.SFXVolume"), "loud");
  // The failed reads above must not spoil the right one: the integer read still finds the stored
  // balance.
  EXPECT_EQ(CD::Player::Money(), 250);
  // One warning for each mismatched read: float on an integer, float on text, string on an
  // integer. The Money read adds none.
  EXPECT_EQ(log.count(LogLevel::Warning, "is stored with another type"), 3);
}

TEST_F(ConfigurationDirectorTest, MoneyAndCoinsShareOneKeyAndOneCacheEntry) {
  EXPECT_EQ(CD::Player::Coins(), 0);
  CD::Player::SetMoney(70);
  // Written under one name and read under the other in both directions, so neither can hold a
  // stale copy.
  EXPECT_EQ(CD::Player::Coins(), 70);
  CD::Player::SetCoins(40);
  EXPECT_EQ(CD::Player::Money(), 40);
  EXPECT_EQ(store().getInt("AAA_currency"), 40);
}

TEST_F(ConfigurationDirectorTest, CachesSurviveDeletingTheStore) {
  CD::Player::SetMoney(90);
  store().deleteAll();
  EXPECT_EQ(CD::Player::Money(), 90);
  // Answering from the cache must not put the deleted key back in the store.
  EXPECT_FALSE(store().hasKey("AAA_currency"));
}

}  // namespace
}  // namespace hp
