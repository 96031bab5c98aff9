/*
 * Reads the patches in the repository's content folder with the same parsers the game uses, and
 * runs the shipped challenge scripts. Paths follow the layout of the server: a folder named after
 * the game version with "common" inside, and a "global" folder next to it. Broken content thus
 * fails here before a player could download it.
 */
#include "config/challenge/script_sandbox.h"
#include "config/remote/available_configs_manager.h"
#include "config/remote/remote_chest_settings.h"
#include "config/remote/remote_common_settings.h"
#include "config/remote/remote_currency_settings.h"
#include "config/remote/remote_level_settings_pack.h"
#include "config/remote/remote_no_ads_settings.h"
#include "config/remote/remote_rate_settings.h"
#include "config/remote/remote_store_settings.h"
#include "config/remote/remote_ua_balance_settings.h"
#include "core/context/configs.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

/// The patches that the game's own content folder serves are read by the game's own readers.
class ShippedContentTest : public Testing::EngineTest {
protected:
    std::string Read(const std::string& file) const {
        // The content folder is a sibling of the asset directory, hence the step up to the parent.
        return Engine::ReadFile(Options.AssetDirectory.parent_path() / "content" / file);
    }
    std::string ReadCommon(const std::string& file) const {
        return Read(Configs::Get().Version.Version + "/common/" + file);
    }
};

TEST_F(ShippedContentTest, EveryShippedPatchReads) {
    const std::vector<std::string> listed = AvailableConfigsManager::Parse(ReadCommon("available_configs.json"));
    EXPECT_THAT(listed, Contains("challenge_settings"));

    for (const char* file :
         {"patch_levelA.json", "patch_strike5A.json", "patch_halloweenA.json", "patch_level_gentle.json"}) {
        const RemoteLevelSettingsPack pack = RemoteLevelSettingsPack::FromJSON(ReadCommon(file));
        // A level pack that cannot be read comes back empty instead of throwing, so emptiness has
        // to be checked for each file.
        EXPECT_FALSE(pack.GetLevels().empty()) << file;
        // An entry replaces these as a whole, so one that left them out would give its level no time and no stars.
        for (const auto& [level, settings] : pack.GetLevels()) {
            EXPECT_THAT(settings.FullTime, Each(Gt(0))) << file << " level " << level;
            EXPECT_GT(settings.ChallengeTime, 0) << file << " level " << level;
            EXPECT_THAT(settings.StarCapacity, Not(IsEmpty())) << file << " level " << level;
        }
    }
    EXPECT_FALSE(RemoteStoreSettings::FromJSON(Json::Parse(ReadCommon("patch_storeA.json"))).Products.empty());
    // The store, chest and rate readers throw on malformed content, which would fail the test by
    // itself. These checks add that the result holds something usable.
    EXPECT_TRUE(
        RemoteChestSettings::FromJSON(Json::Parse(ReadCommon("patch_chest_v2A.json"))).LevelSets.front().IsNotEmpty());
    EXPECT_EQ(RemoteRateSettings::FromJSON(Json::Parse(ReadCommon("patch_rate_v2.json"))).Level, 30);
    EXPECT_TRUE(RemoteCommonSettings::FromJSON(ReadCommon("common_settings.json")).has_value());
    // The string from ReadCommon lives until the end of the full expression, so the view stays
    // valid while the constructor parses it.
    EXPECT_FALSE(
        RemoteNoAdsSettings(std::string_view(ReadCommon("noads.json"))).GetNoAdsSaleV2().Products[0].Bonuses.empty());
    EXPECT_FALSE(RemoteCurrencySettings::FromJSON(Read("global/floatrates_usd.json")).Currencies.empty());
    // The constructor takes a pointer, so the tree needs a name and must outlive the call.
    const Json balance = Json::Parse(ReadCommon("ua_balance.json"));
    // Ties the campaign to a file that the loop above has read. A renamed patch has to be changed
    // in both places.
    EXPECT_EQ(RemoteUaBalanceSettings(&balance).GetItem(GameLevelGroup::A, "spring_meadows")->NamePatchLevel,
              "patch_level_gentle.json");
    // Level packs report trouble through the error log, so an empty log is part of the proof that
    // they read properly.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ShippedContentTest, EveryChallengeRuleGivesAFairTime) {
    for (int option = 1; option <= 5; ++option) {
        const std::string source = ReadCommon(Format("challenge_settings_CL{0}.txt", option));
        // Level 0 and a very high level are included because a rule that scales with the level
        // would leave the range at the ends first.
        for (const int level : {0, 1, 5, 10, 40, 200}) {
            // Each level gets a fresh sandbox, so globals set by one call cannot change the next
            // result.
            ScriptSandbox sandbox;
            // Running the source defines the function, so this must come before Call.
            sandbox.Run(source, "chunk");
            const double time = sandbox.Call("getchallengetime", {120, static_cast<double>(level)});
            // The base time passed in is 120, and a rule may shorten it to 45 or stretch it to 150
            // at most.
            EXPECT_THAT(time, AllOf(Ge(45), Le(150))) << "CL" << option << " level " << level;
        }
    }
}

}  // namespace
}  // namespace Game
