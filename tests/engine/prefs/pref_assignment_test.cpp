// --set-pref assignments: explicit types, the plain form, and values that must say their type.
#include "engine/prefs/pref_assignment.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs_store.h"

namespace hp {
namespace {

// The first equals sign ends the key, so "key=a=b" stores "a=b" under "key". One leading type name
// is taken off and the rest is left alone: "text:int:5" gives the text "int:5". Without a type
// name, digits with an optional minus become an integer, digits with a decimal point a float, and
// other accepted forms text, including "1.2.3" and a value whose prefix is no type name.
TEST(PrefAssignment, StoresEachValueWithTheTypeItNamesOrPlainlyHas) {
  struct Case {
    const char* text;
    const char* key;
    PrefsValue value;
  };
  const Case cases[] = {
      {"AAA_currency=int:5", "AAA_currency", std::int32_t{5}},
      {"AAA_currency=int:-2147483648", "AAA_currency", std::int32_t{INT32_MIN}},
      {"AAA_currency=float:5", "AAA_currency", 5.0f},
      {"AAA_currency=float:1e3", "AAA_currency", 1000.0f},
      {"AAA_currency=float:2147483648", "AAA_currency", 2147483648.0f},
      {"Ads=text:5", "Ads", std::string("5")},
      {"Ads=text:5 ", "Ads", std::string("5 ")},
      {"Ads=text:", "Ads", std::string()},
      {"Ads=text:int:5", "Ads", std::string("int:5")},
      {"AAA_Tutorial=0", "AAA_Tutorial", std::int32_t{0}},
      {"AAA_currency=-40", "AAA_currency", std::int32_t{-40}},
      {"Audio.SFXVolume=0.25", "Audio.SFXVolume", 0.25f},
      {"Audio.SFXVolume=-1.5", "Audio.SFXVolume", -1.5f},
      {"AAA_Players_SelectedMenuItem=Dom", "AAA_Players_SelectedMenuItem", std::string("Dom")},
      {"AAA_Tail Grab=1", "AAA_Tail Grab", std::int32_t{1}},
      {"key=a=b", "key", std::string("a=b")},
      {"key=1.2.3", "key", std::string("1.2.3")},
      {"key=", "key", std::string()},
      {"key=http://example.org", "key", std::string("http://example.org")},
  };
  for (const Case& c : cases) {
    const ParsedPrefAssignment parsed = parsePrefAssignment(c.text);
    // Fatal, because the lines below dereference the assignment.
    ASSERT_TRUE(parsed.assignment) << c.text << ": " << parsed.error;
    EXPECT_EQ(parsed.assignment->key, c.key) << c.text;
    // Compares the held type along with the value, so an integer 5 would not pass for the expected
    // 5.0f.
    EXPECT_EQ(parsed.assignment->value, c.value) << c.text;
  }
}

// The plain form is refused where a value resembles a number but isn't in a plain form: 2147483648
// is one past the largest integer, and "1e3" is accepted only when written as "float:1e3". An
// empty key is refused as well. With a type named, the whole rest must fit it, so "int: 5" fails
// on its space and "float:1e60" on its size.
TEST(PrefAssignment, RefusesWhatItWouldOtherwiseHaveToGuess) {
  // Whole numbers beyond an integer, other number forms, and typed values that are not of their type.
  const char* refused[] = {
      "no equals sign", "=5",       "k=2147483648", "k=-2147483649", "k=0x10",
      "k=1e3",          "k=5 ",     "k= 5",         "k=inf",         "k=nan",
      "k=.5",           "k=int:",   "k=int:5.5",    "k=int:0x10",    "k=int:2147483648",
      "k=int: 5",       "k=float:", "k=float:inf",  "k=float:nan",   "k=float:1e60",
      "k=float:abc",
  };
  for (const char* text : refused) {
    const ParsedPrefAssignment parsed = parsePrefAssignment(text);
    EXPECT_FALSE(parsed.assignment) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
}

TEST(PrefAssignment, WritesTheValueWithItsOwnType) {
  MemoryPrefsStore store;
  // Three types go in under three keys, so a mix-up of overloads or conversions would show in the
  // typed reads below.
  storePrefsValue(store, "i", std::int32_t{7});
  storePrefsValue(store, "f", 0.5f);
  storePrefsValue(store, "s", std::string("5"));
  // The defaults differ from the stored values, so a missing key or a wrong type can't pass
  // unnoticed.
  EXPECT_EQ(store.getInt("i", -1), 7);
  EXPECT_EQ(store.getFloat("f", -1.0f), 0.5f);
  EXPECT_EQ(store.getString("s", "none"), "5");
  EXPECT_EQ(store.getInt("s", -1), -1);  // text stays text
}

}  // namespace
}  // namespace hp
