/*
 * These tests write and read preferences through the storage and restart the engine to see what
 * was kept. A read does not fail: an absent key, or one holding another type, gives the caller's
 * default.
 */
#include "core/storage/preferences_storage.h"

#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using PreferencesStorageTest = Testing::EngineTest;

TEST_F(PreferencesStorageTest, KeysAbsentOrOfAnotherTypeReadAsTheirDefaults) {
    PreferencesStorage storage;

    EXPECT_TRUE(storage.GetBool("missing", true));
    // Without a given default a flag reads as false and a text as empty.
    EXPECT_FALSE(storage.GetBool("missing"));
    EXPECT_EQ(storage.GetString("missing"), "");
    EXPECT_EQ(storage.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(storage.GetFloat("missing", 2.5f), 2.5f);

    // A flag read where another part of the game keeps a text counts as absent.
    storage.SetString("text", "1");
    // Even the text "1" is not converted to a flag, so the result follows the default in both
    // calls.
    EXPECT_TRUE(storage.GetBool("text", true));
    EXPECT_FALSE(storage.GetBool("text"));
}

TEST_F(PreferencesStorageTest, EveryChangeOutlastsTheRun) {
    PreferencesStorage storage;
    storage.SetBool("flag", true);
    storage.SetString("text", "kept");
    storage.SetFloat("number", 0.25f);
    storage.SetBool("cleared", true);
    storage.DeleteKey("cleared");
    // The storage object lives on across the restart, so what it reads afterwards must come from
    // what the last run left. That includes the deletion of "cleared".
    Restart();

    EXPECT_TRUE(storage.GetBool("flag", false));
    EXPECT_EQ(storage.GetString("text"), "kept");
    EXPECT_EQ(storage.GetFloat("number"), 0.25f);
    EXPECT_FALSE(storage.HasKey("cleared"));

    storage.DeleteAll();
    Restart();
    EXPECT_FALSE(storage.HasKey("flag"));
}

}  // namespace
}  // namespace Tvn
