/*
 * Checks how a UA balance file is read and how an item is chosen for a player. The constructor
 * reads the items from a parsed tree and throws on a malformed one; GetItem then walks them in
 * file order and answers the first that lists both the group and the campaign, or null.
 */
#include "config/remote/remote_ua_balance_settings.h"

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

// The tree dies when this returns, so the settings must own what they read and keep no pointer
// into it.
RemoteUaBalanceSettings ReadUa(std::string_view text) {
    const Json root = Json::Parse(text);
    return RemoteUaBalanceSettings(&root);
}

TEST(RemoteUaBalanceSettingsTest, TheFirstItemForBothTheGroupAndTheCampaignApplies) {
    const auto settings = ReadUa(R"({"ua_balance": [
        {"ua_ab_test_balance": "spring", "af_campaign": ["spring"], "ab_test_balance": ["A", "C"],
         "name_patch_level": "patch_level_x"},
        {"ua_ab_test_balance": "late", "af_campaign": ["spring", ""], "ab_test_balance": ["C", 1]}]})");

    const UaBalanceItem* spring = settings.GetItem(GameLevelGroup::C, "spring");
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->UaAbTestBalance, "spring");
    // The extension is added while reading, and a missing name stays empty.
    EXPECT_EQ(spring->NamePatchLevel, "patch_level_x.json");
    EXPECT_EQ(spring->NamePatchStrike5, "");
    // Group B comes from the number 1 in the second item, since groups may be given as letters or
    // as enum values.
    EXPECT_EQ(settings.GetItem(GameLevelGroup::B, "spring")->UaAbTestBalance, "late");
    EXPECT_EQ(settings.GetItem(GameLevelGroup::C, "")->UaAbTestBalance, "late");
    EXPECT_EQ(settings.GetItem(GameLevelGroup::A, ""), nullptr);
    // An empty campaign in the list matches only a player without a campaign. It is no wildcard,
    // so "autumn" finds nothing.
    EXPECT_EQ(settings.GetItem(GameLevelGroup::C, "autumn"), nullptr);
}

TEST(RemoteUaBalanceSettingsTest, AMalformedFileIsRefused) {
    EXPECT_THROW(RemoteUaBalanceSettings(nullptr), std::invalid_argument);
    // The last text fails on the group "c": letters are matched exactly, in upper case.
    for (const char* text : {R"({"balance": []})", R"({"ua_balance": {}})",
                             R"({"ua_balance": [{"af_campaign": [""], "ab_test_balance": ["c"]}]})"}) {
        EXPECT_THROW(ReadUa(text), std::invalid_argument) << text;
    }
}

TEST(RemoteUaBalanceSettingsTest, APatchNameThatIsNoPlainFileNameCountsAsAbsent) {
    // Slash, backslash and a null character each spoil a name. The name also becomes that of a
    // file on the device, so it must not lead to another folder.
    for (const char* name : {"../save", "cfg/patch", R"(..\\prefs)", "patch\\u0000level"}) {
        // Doubled braces are literal ones for Format, and {0} puts the same name into both
        // members.
        const auto settings = ReadUa(Format(R"({{"ua_balance": [{{"af_campaign": [""], "ab_test_balance": ["A"],
            "name_patch_level": "{0}", "name_patch_strike5": "{0}"}}]}})",
                                            name));
        const UaBalanceItem* item = settings.GetItem(GameLevelGroup::A, "");
        // Only the name is dropped; the item itself still applies to the player.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->NamePatchLevel, "") << name;
        EXPECT_EQ(item->NamePatchStrike5, "") << name;
    }
}

}  // namespace
}  // namespace Game
