// One behaviour for both backends: whatever the tests see through the in-memory store is what
// the game gets from the SQLite file, including after it is closed and opened again.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

// The backends offer the same open and reopen, so that one set of test bodies can run on either
// without knowing which it has.
struct MemoryBackend {
  using Store = MemoryPrefsStore;
  std::unique_ptr<Store> open() { return std::make_unique<Store>(); }
  // The same store is all a later reader of an in-memory store can see.
  std::unique_ptr<Store> reopen(std::unique_ptr<Store> store) { return store; }
};

struct SqliteBackend {
  using Store = SqlitePrefsStore;
  // Belongs to the backend and not to a store, so the file is still there when one store is closed
  // and the next is opened.
  test::ScratchDir dir;
  std::unique_ptr<Store> open() {
    SqlitePrefsOpenResult opened = Store::open((dir / "prefs.sqlite3").string());
    EXPECT_EQ(opened.failure, PrefsOpenFailure::None) << opened.reason;
    return std::move(opened.store);
  }
  // The old store has to be destroyed before the file is opened again; otherwise the new one would
  // not be reading a file that had been closed.
  std::unique_ptr<Store> reopen(std::unique_ptr<Store> store) {
    store.reset();
    return open();
  }
};

// Holds one backend and one open store for a test. The bodies are templates, so they reach these
// members through this->.
template <class Backend>
class PrefsStoreBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    store = backend.open();
    ASSERT_NE(store, nullptr);
  }
  // Replaces the store, so a reference taken from it earlier is dangling afterwards; tests that go
  // on must fetch the store anew.
  void reopen() {
    store = backend.reopen(std::move(store));
    ASSERT_NE(store, nullptr);
  }

  // Declared before the store so that it is destroyed after it: the SQLite file is closed before
  // its folder goes away.
  Backend backend;
  std::unique_ptr<typename Backend::Store> store;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
// Gives the two runs readable names in place of the type's index.
class BackendNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
  }
};
TYPED_TEST_SUITE(PrefsStoreBehaviour, Backends, BackendNames);

// Comparing floats with == would take -0.0f for 0.0f; comparing their bits tells them apart.
std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

// The default comes from the caller on each read and must not be stored as a side effect, which
// the last check confirms.
TYPED_TEST(PrefsStoreBehaviour, AbsentKeysYieldTheCallersDefault) {
  auto& s = *this->store;
  EXPECT_EQ(s.getInt("missing", 12345), 12345);
  EXPECT_EQ(s.getInt("missing"), 0);
  EXPECT_EQ(s.getFloat("missing", 0.4f), 0.4f);
  EXPECT_EQ(s.getString("missing", "My Game"), "My Game");
  EXPECT_FALSE(s.hasKey("missing"));
  EXPECT_TRUE(s.entries().empty());  // reading stores nothing
}

TYPED_TEST(PrefsStoreBehaviour, ValuesKeepTheirExactTypeAndBitsAcrossReopen) {
  // The awkward cases for a store that might go through text or a wider type: a fraction with no
  // exact binary form, a negative zero, the smallest and largest magnitudes, infinity, and a whole
  // number that must not come back as an integer.
  const float floats[] = {0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          62.0f};
  auto& s = *this->store;
  s.setInt("min", std::numeric_limits<std::int32_t>::min());
  s.setInt("max", std::numeric_limits<std::int32_t>::max());
  for (std::size_t i = 0; i < std::size(floats); ++i) s.setFloat("f" + std::to_string(i), floats[i]);
  s.setString("name", "Rider");
  this->reopen();

  // A new reference, since reopening may have destroyed the store that s refers to.
  auto& r = *this->store;
  EXPECT_EQ(r.getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.getInt("max"), std::numeric_limits<std::int32_t>::max());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // 7.0f is not among the stored values, so a lost key shows up as a mismatch.
    EXPECT_EQ(bitsOf(r.getFloat("f" + std::to_string(i), 7.0f)), bitsOf(floats[i])) << "float " << i;
  }
  EXPECT_EQ(r.getString("name"), "Rider");
}

// Tried on a key that has a value and on one that has none: the first keeps 0.5, the second must
// not come into being, and each attempt logs a warning.
TYPED_TEST(PrefsStoreBehaviour, NaNIsRefusedAndTheKeyKeepsItsValue) {
  auto& s = *this->store;
  s.setFloat("Audio.SFXVolume", 0.5f);
  test::LogCapture log;
  s.setFloat("Audio.SFXVolume", std::numeric_limits<float>::quiet_NaN());
  s.setFloat("fresh", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(log.count(LogLevel::Warning, "NaN"), 2);
  this->reopen();
  EXPECT_EQ(this->store->getFloat("Audio.SFXVolume"), 0.5f);
  EXPECT_FALSE(this->store->hasKey("fresh"));
}

// There is no conversion between types, not even from 62.0 to 62 or from the text "42" to a
// number. The failed reads must not disturb the values either, which is checked after reopening.
TYPED_TEST(PrefsStoreBehaviour, ReadingAsAnotherTypeYieldsTheDefaultAndLeavesTheValue) {
  auto& s = *this->store;
  s.setInt("AAA_currency", 250);
  s.setFloat("Player.Hue", 62.0f);
  s.setString("Player.Name", "42");

  EXPECT_EQ(s.getFloat("AAA_currency", -1.0f), -1.0f);
  EXPECT_EQ(s.getString("AAA_currency", "none"), "none");
  EXPECT_EQ(s.getInt("Player.Hue", -1), -1);
  EXPECT_EQ(s.getInt("Player.Name", -1), -1);  // text that looks like a number is still text
  this->reopen();
  EXPECT_EQ(this->store->getInt("AAA_currency"), 250);
  EXPECT_EQ(this->store->getFloat("Player.Hue"), 62.0f);
  EXPECT_EQ(this->store->getString("Player.Name"), "42");

  // A write replaces the type as well as the value.
  this->store->setString("AAA_currency", "250");
  // Reopened again to show that the new type was stored too, and not just changed in memory.
  this->reopen();
  EXPECT_EQ(this->store->getInt("AAA_currency", -1), -1);
  EXPECT_EQ(this->store->getString("AAA_currency"), "250");
}

TYPED_TEST(PrefsStoreBehaviour, DeletingKeysAndEverything) {
  auto& s = *this->store;
  s.setInt("b", 2);
  s.setFloat("a", 1.0f);
  s.setString("c", "3");
  // Deleting a key that was never stored is allowed and changes nothing.
  s.deleteKey("never-stored");
  s.deleteKey("b");
  EXPECT_FALSE(s.hasKey("b"));
  EXPECT_EQ(s.getInt("b", 9), 9);
  this->reopen();

  // Stored in the order b, a, c with b deleted since, so a and c in this order come from sorting
  // and not from the order of writing.
  const auto entries = this->store->entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "a");  // sorted by key
  EXPECT_EQ(entries[1].key, "c");
  EXPECT_TRUE(this->store->hasKey("a"));

  this->store->deleteAll();
  EXPECT_TRUE(this->store->entries().empty());
  this->reopen();
  EXPECT_TRUE(this->store->entries().empty());
  this->store->setInt("after", 1);  // the store is usable after a wipe
  this->reopen();
  EXPECT_EQ(this->store->getInt("after"), 1);
}

// Covers what breaks careless SQL or C string handling: quotes, a parameter marker, an embedded
// zero byte, invalid UTF-8, the empty text and one of more than 64 KiB.
TYPED_TEST(PrefsStoreBehaviour, OddTextsRoundTripByteForByteAsKeysAndValues) {
  const std::string texts[] = {
      "",
      "it's \"quoted\"",
      "100% %s %d %n",
      "'); DROP TABLE prefs; --",
      "key = ?1 OR 1=1",
      std::string("nul\0inside", 10),
      "ünïcødé 日本語 🛹",
      "\xff\xfe not UTF-8 \xc3",
      "line\nbreak\ttab\r",
      std::string(64 * 1024, 'x') + "end",
  };
  auto& s = *this->store;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    // Pairs each text as a key with the next one as its value; the remainder makes the last key
    // take the first text, which is empty.
    s.setString(texts[i], texts[(i + 1) % std::size(texts)]);
    s.setString("value " + std::to_string(i), texts[i]);
  }
  this->reopen();

  auto& r = *this->store;
  // Ten texts give 20 entries. Fewer would mean that two keys had been merged, for instance by
  // cutting one at its zero byte.
  EXPECT_EQ(r.entries().size(), 2 * std::size(texts));
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_TRUE(r.hasKey(texts[i])) << "key " << i;
    // The default "?" separates a stored empty text from a missing key.
    EXPECT_EQ(r.getString(texts[i], "?"), texts[(i + 1) % std::size(texts)]) << "key " << i;
    EXPECT_EQ(r.getString("value " + std::to_string(i), "?"), texts[i]) << "value " << i;
  }
}

TYPED_TEST(PrefsStoreBehaviour, UnchangedWritesAreSkipped) {
  auto& s = *this->store;
  s.setInt("i", 5);
  s.setFloat("f", 0.5f);
  s.setString("s", "text");
  // The baseline of three, one for each key stored so far; the checks below are relative to it.
  const std::uint64_t stored = s.writeCount();
  EXPECT_EQ(stored, 3u);

  s.setInt("i", 5);
  s.setFloat("f", 0.5f);
  s.setString("s", "text");
  // Deleting an absent key has nothing to change, so it isn't counted as a write.
  s.deleteKey("absent");
  EXPECT_EQ(s.writeCount(), stored);

  // Same number, other type; same float value but another sign bit: real changes.
  s.setFloat("i", 5.0f);
  s.setFloat("zero", 0.0f);
  s.setFloat("zero", -0.0f);
  // Three more: "i" turns from an integer into a float, "zero" is created, and then its sign
  // changes. The count goes from 3 to 6.
  EXPECT_EQ(s.writeCount(), stored + 3);
  this->reopen();
  EXPECT_EQ(this->store->getFloat("i"), 5.0f);
  // Asks for the sign, because -0.0f compares equal to 0.0f. The default is positive, so a missing
  // key fails too.
  EXPECT_TRUE(std::signbit(this->store->getFloat("zero", 1.0f)));

  this->store->deleteAll();
  // Read after the first wipe, so that the second one, on an empty store, has to leave it
  // unchanged.
  const std::uint64_t wiped = this->store->writeCount();
  this->store->deleteAll();
  EXPECT_EQ(this->store->writeCount(), wiped);
}

// A group that returns normally is kept. One that throws is undone and the exception still reaches
// the caller.
TYPED_TEST(PrefsStoreBehaviour, AGroupOfWritesIsKeptWholeOrNotAtAll) {
  auto& s = *this->store;
  s.setInt("AAA_currency", 100);
  s.transaction([&] {
    s.setInt("AAA_currency", 40);
    s.setInt("AAA_Rider2", 1);
  });
  EXPECT_THROW(s.transaction([&] {
    s.setInt("AAA_currency", 0);
    s.setInt("AAA_Scooter3", 1);
    s.deleteKey("AAA_Rider2");
    throw std::runtime_error("purchase cancelled");
  }),
               std::runtime_error);
  // All three steps of the failed group are reversed: the balance is back at 40 rather than 0, the
  // new key is gone and the deleted one has returned.
  EXPECT_EQ(s.getInt("AAA_currency"), 40);
  EXPECT_FALSE(s.hasKey("AAA_Scooter3"));
  EXPECT_TRUE(s.hasKey("AAA_Rider2"));

  // A nested group that fails is undone alone; the outer group still counts.
  s.transaction([&] {
    // The nested group raises this to 2 before it throws. Undoing it must restore the outer
    // group's 1, not the state before the outer group, in which the key was absent.
    s.setInt("outer", 1);
    try {
      s.transaction([&] {
        s.setInt("inner", 1);
        s.setInt("outer", 2);
        throw std::runtime_error("inner fails");
      });
    } catch (const std::runtime_error&) {
    }
  });
  // What is checked from here on comes from the reopened store, so for SQLite the outcome of both
  // kinds of undo must have reached the file.
  this->reopen();
  auto& r = *this->store;
  EXPECT_EQ(r.getInt("AAA_currency"), 40);
  EXPECT_EQ(r.getInt("AAA_Rider2"), 1);
  EXPECT_FALSE(r.hasKey("AAA_Scooter3"));
  EXPECT_EQ(r.getInt("outer"), 1);
  EXPECT_FALSE(r.hasKey("inner"));
}

}  // namespace
}  // namespace hp
