// What the settings every save connection gets keep a hostile file from doing. Each case runs on a
// plain connection too, to show that it is the settings that refuse it.
#include "engine/prefs/sqlite_hardening.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/prefs/raw_sqlite.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

// A function with a side effect, as an extension or a later build might register one: it counts
// its calls.
void countCall(sqlite3_context* context, int, sqlite3_value**) {
  ++*static_cast<int*>(sqlite3_user_data(context));
  sqlite3_result_int(context, 1);
}

TEST(SqliteHardening, AFileCanNeitherRewriteItsSchemaNorCallFunctionsFromItsViews) {
  for (const bool hardened : {false, true}) {
    SCOPED_TRACE(hardened ? "hardened" : "plain");
    test::ScratchDir dir;
    test::RawDatabase db((dir / "save.sqlite3").string());
    ASSERT_TRUE(db.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)"));
    int calls = 0;
    ASSERT_EQ(
        sqlite3_create_function_v2(db.get(), "counted", 0, SQLITE_UTF8, &calls, countCall, nullptr, nullptr, nullptr),
        SQLITE_OK);
    ASSERT_TRUE(db.exec("CREATE VIEW sneaky AS SELECT counted() AS x"));
    if (hardened) sqlite::harden(db.get());

    // Defensive mode: no hand edit of the schema table, which can corrupt the file on purpose.
    const bool rewrote =
        db.exec("PRAGMA writable_schema = ON") &&
        db.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE prefs (key, value)' WHERE name = 'prefs'");
    EXPECT_EQ(rewrote, !hardened);
    db.exec("PRAGMA writable_schema = OFF");

    // Untrusted schema: a view may not call a function that is not marked harmless.
    const bool ran = db.exec("SELECT x FROM sneaky");
    EXPECT_EQ(ran, !hardened);
    EXPECT_EQ(calls, hardened ? 0 : 1);
  }
}

}  // namespace
}  // namespace hp
