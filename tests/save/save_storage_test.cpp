/*
 * Pins down the text form of the save container and the reading of older forms. Values go in
 * through Set or a typed operation and are compared both as raw text, through TextOf(), and as
 * typed values. Load() replaces the whole storage with one parsed from a string, either JSON or
 * the Base64 of a binary save that BinarySaveWriter builds. Since saves already on devices depend
 * on these strings and keys, a changed expectation here means that stored data would read
 * differently.
 */
#include "engine/data/encoding.h"
#include "save/legacy/file_save_storage.h"
#include "save/legacy/serializable_preferences.h"
#include "save/preferences_save_manager.h"
#include "social/rate_manager_settings.h"
#include "tests/app/game_test.h"
#include "tests/save/binary_save_writer.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SaveStorageTest : Testing::GameTest {
    // The fallback "<absent>" tells a missing key from one that holds an empty text or "null".
    std::string TextOf(std::string_view key) const { return Storage.Get<std::string>(key, "<absent>"); }
    void Load(std::string_view text) { Storage = PreferencesSaveManager::LoadContainerFromString(text); }

    PreferencesTextSaveStorage Storage;
    Testing::BinarySaveWriter Binary;
};

TEST_F(SaveStorageTest, TheContainerTextHasItsExactForm) {
    EXPECT_EQ(Storage.GetJson(), "{\n    }");

    Storage.Set<std::string>("a", "\"\\\n\x01/é");
    Storage.Set<std::optional<std::string>>("b", std::nullopt);

    EXPECT_EQ(Storage.GetJson(), "{\n        \"a\" : \"\\\"\\\\\\n\\u0001/é\",\n        \"b\" : null\n    }");
    // A stored null counts as a value: the fallback is not used, although the key holds nothing.
    // Read as a plain string after a reload, the same entry gives the text "null".
    EXPECT_EQ(Storage.Get<std::optional<std::string>>("b", "fallback"), std::nullopt);
    Load(Storage.GetJson());
    EXPECT_EQ(TextOf("b"), "null");
}

TEST_F(SaveStorageTest, EveryKindOfValueHasItsTextAndReadsBack) {
    const auto check = [&]<class T>(const T& value, std::string_view text) {
        Storage.Set("key", value);
        EXPECT_EQ(TextOf("key"), text);
        EXPECT_EQ(Storage.Get<T>("key"), value) << text;
    };
    check(true, "1");
    check(-12, "-12");
    check(2.5f, "2.5");
    check(3900000123.5, "3900000123.5");
    check(1e20, "1E+20");
    check(ELevelType::Strike5, "Strike5");
    check(std::vector{1, 2}, R"({"$type":"int[]","$value":[1,2]})");
    check(std::vector<SaveStorageReference>{{"a", "b"}}, R"({"Value":[{"DisplayName":"a","FileName":"b"}]})");
}

TEST_F(SaveStorageTest, TextsOfOtherDevicesAndTypesReadSensibly) {
    Load(R"({"comma": "2,5", "arabic": "2\u066B5", "flag": "True", "type_level": "strike5", "number": 7,
             "ints": "{\"$type\":\"int[]\",\"$value\":[1]}", "current_group_level": "5",
             "rate_settings": "{\"$type\":\"RateManager::Settings\",\"$value\":{\"IsRated\":true}}"})");

    EXPECT_EQ(Storage.Get<float>("comma"), 2.5f);
    EXPECT_EQ(Storage.Get<double>("arabic"), 2.5);
    // Booleans are written as "1", and the word "True" reads as false. The fallback is true here
    // to show that the answer comes from the text and not from the fallback.
    EXPECT_FALSE(Storage.Get<bool>("flag", true));
    EXPECT_EQ(Storage.GetTypeLevel(), ELevelType::Strike5);
    EXPECT_EQ(Storage.Get<int>("number"), 7);
    // The text is tagged int[] and a float list is asked for, so the types differ and the fallback
    // {9} comes back instead of a converted 1.
    EXPECT_THAT(Storage.Get<std::vector<float>>("ints", {9}), ElementsAre(9));
    // Reading the group also rewrites it: the stored "5" becomes "C", so the text check has to
    // come after this call.
    EXPECT_EQ(Storage.GetLevelGroup(), GameLevelGroup::C);
    EXPECT_EQ(TextOf("current_group_level"), "C");
    // Earlier builds kept the rate record in the object-graph form, which still reads; it is written as plain JSON.
    EXPECT_TRUE(Storage.GetRateManagerSettings().IsRated);
    Storage.SetRateManagerSettings(RateManagerSettings{true, 5});
    EXPECT_EQ(TextOf("rate_settings"), R"({"IsRated":true,"LastTime":5.0})");
}

TEST_F(SaveStorageTest, ADamagedValueThrowsFromGetButOnlyLogsFromItsOwnOperation) {
    Load(R"({"current_lvl": "12x"})");

    EXPECT_THROW(Storage.Get<int>("current_lvl"), SaveDecodeError);
    // Both calls fall back to 0, and the two failures together leave one logged error, not two.
    EXPECT_EQ(Storage.GetCurrentLevel() + Storage.GetCurrentLevel(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("current_lvl")));
}

TEST_F(SaveStorageTest, OnlyGetAndSetMendDottedKeysAndOnlyReplacedTextsAreChanges) {
    Storage.Set("a.b", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SET: Key [a.b] contains '.'")));
    EXPECT_EQ(Storage.Get<int>("a.b"), 1);
    EXPECT_FALSE(Storage.Has("a.b"));

    // The dotted key was stored as "a_b" with the value 1, so this call replaces nothing and the
    // changelog stays empty. Has() looks for the key as given, which is why "a.b" was not found.
    Storage.Set("a_b", 1);
    EXPECT_TRUE(Storage.GetChangelog().empty());
    Storage.Set("a_b", 2);
    EXPECT_EQ(Storage.GetChangelog(), (SaveChangelog{{"a_b", "2"}}));
}

TEST_F(SaveStorageTest, TypedOperationsKeepTheirStoredKeysAndRules) {
    Storage.SetCurrentLevel(0);
    // Level 0 is already stored and counts as set, so the 5 is ignored.
    Storage.InitializeCurrentLevel(5);
    Storage.IncreaseFailLevelCount(12, ELevelType::Current);
    Storage.SetFailLevelCount(12, 3, ELevelType::Strike5);
    Storage.IncreaseChallengeLevelSerialNumber("2.13");
    Storage.SetBoosterChestScore(-5);
    Storage.SetLevelOpenChest(7);
    // Opening the same level twice keeps one entry, so the list below is [7].
    Storage.SetLevelOpenChest(7);
    Storage.SetUserPassword("secret");

    // A negative chest score is stored as 0, the dot in "2.13" becomes an underscore, and the
    // Current level type adds no name to its key. The password is read back below but does not
    // appear in this text.
    EXPECT_EQ(Json::Parse(Storage.GetJson()), Json::Parse(R"({
        "current_lvl": "0", "lvl_fail_count_12": "1", "lvl_Strike5_fail_count_12": "3", "challenge_num_v2_13": "1",
        "booster_chest_score": "0", "levels_open_chest": "{\"$type\":\"List<int>\",\"$value\":[7]}"})"));
    EXPECT_EQ(Storage.GetUserPassword(), "secret");
    EXPECT_EQ(Storage.GetLastLevelDoubleReward(), -100);
    EXPECT_EQ(Storage.GetUaAbTestBalance(), "none");
    EXPECT_EQ(Storage.GetLatestABVersion(), std::nullopt);
    EXPECT_EQ(Storage.GetLastTimeEndSale(), std::numeric_limits<float>::lowest());
}

TEST_F(SaveStorageTest, TheOldestLayoutIsImportedEntryByEntry) {
    const std::string reference =
        Binary.Record("Game.SaveStorageReference", {{"DisplayName", Binary.Text("a")}, {"FileName", Binary.Text("b")}});
    // The item array is longer than the list: _size is 1, so only the 4 counts and the trailing 0
    // is spare room.
    const std::string levels =
        Binary.Record("System.Collections.Generic.List`1[[System.Int32, core]]",
                      {{"_items", Binary.Array("", {Binary.Int(4), Binary.Int(0)})}, {"_size", Binary.Int(1)}});
    const std::string text = EncodeBase64(Binary.Container({
        {"current_lvl", Binary.Int(12)},
        {"music", Binary.Bool(true)},
        {"coin_count", Binary.Double(2.5)},
        {"price", Binary.Decimal("12.50")},
        {"last_state", Binary.Record("Game.GameState", {{"value__", Binary.Int(1)}})},
        {"loop", Binary.Array("System.Object", {Binary.Reference(Binary.LastId + 1)})},
        {"reference_list", Binary.Array("Game.SaveStorageReference", {reference})},
        {"levels_open_chest", levels},
    }));

    Load(text);

    // The entry "loop" cannot be turned into a value and is dropped alone; the entries after it
    // still arrive.
    EXPECT_THAT((std::vector{TextOf("current_lvl"), TextOf("music"), TextOf("last_state"), TextOf("loop")}),
                ElementsAre("12", "1", "Menu", "<absent>"));
    EXPECT_EQ(TextOf("reference_list"), R"({"Value":[{"DisplayName":"a","FileName":"b"}]})");
    EXPECT_EQ(TextOf("price"), "12.50");
    EXPECT_THAT(Storage.GetLevelOpenChestList(), ElementsAre(4));
    // The coin count was saved as the double 2.5, and the reader gives back the caller's fallback
    // of 50 instead of rounding it.
    EXPECT_EQ(FileSaveStorage::FromBinaryText(text).GetCoinCount(50), 50);
}

TEST_F(SaveStorageTest, EveryCutOfABinarySaveIsALoggedErrorButAnotherRootIsNot) {
    const std::string bytes = Binary.Container({{"current_lvl", Binary.Int(12)}});
    for (size_t length = 1; length < bytes.size(); ++length) {
        EXPECT_FALSE(PreferencesTextSaveStorage::TryLoad(EncodeBase64(bytes.substr(0, length))));
    }
    EXPECT_FALSE(
        PreferencesTextSaveStorage::TryLoad(EncodeBase64(Binary.Container({{"price", Binary.Decimal("1x")}}))));
    // The cuts run from 1 byte to one less than the whole, which makes size - 1 errors, and the
    // malformed decimal adds one more. A save of 200 bytes would give 199 + 1 = 200.
    EXPECT_EQ(TakeErrors().size(), bytes.size());

    Load(EncodeBase64(Binary.Container({{"current_lvl", Binary.Int(12)}}, "Stranger")));
    EXPECT_FALSE(Storage.Has("current_lvl"));
}

TEST_F(SaveStorageTest, ExportedPreferencesReadBack) {
    SerializablePreferences preferences;
    preferences.AddValue("Profile", "{}");

    EXPECT_EQ(preferences.AsBytes(), R"({"Keys":["Profile"],"Values":["{}"]})");
    EXPECT_EQ(SerializablePreferences::FromBytes(preferences.AsBytes())->Keys, preferences.Keys);
    // The escape ends before the g, so the input starts with character 1. Unreadable bytes still
    // give an object, with no keys, whereas a binary container gives no object at all.
    EXPECT_TRUE(SerializablePreferences::FromBytes("\x01garbage")->Keys.empty());
    EXPECT_FALSE(SerializablePreferences::FromBytes(Binary.Container({})));
}

}  // namespace
}  // namespace Game
