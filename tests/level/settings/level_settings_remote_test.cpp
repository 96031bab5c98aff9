/*
 * Serves a balance patch from a local content server and checks that its values override those of
 * a delivered level record. The constructor publishes the files and points the configs at the
 * server before the project loads. The test then waits for the remote settings, asks for the level
 * and hands over a record, into which the patch is merged.
 */
#include "config/remote/remote_settings_manager.h"
#include "config/remote/remote_settings_signals.h"
#include "core/context/configs.h"
#include "level/settings/level_settings_manager.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"

namespace Game {
namespace {

using namespace testing;

/// The level balance of a served patch, over the record of the level pack.
struct LevelSettingsRemoteTest : Testing::GameTest {
    LevelSettingsRemoteTest() {
        Server.Put("/content/global/check.txt", "ok");
        Configs::Edit().Urls.UrlGcdnPackServer = Server.Url + "/content/";
        const std::string common = "/content/" + Configs::Get().Version.Version + "/common/";
        Server.Put(common + "available_configs.json", R"({"available_configs": ["patch_level.json"]})");
        // The patch counts levels from 1. The player may be in any level group.
        const std::string patch = R"({"_v": "L5", "levels": {"3": {"level_time": [150, 170],
            "level_challenge_time": 45, "level_difficulty": 2, "level_star_capacity": [3, 5],
            "goals": ["collect 4 Wood"], "resources_on_start": ["2_wood"]}}})";
        // The list above names patch_level.json, while the files carry the group letter before the
        // extension, as in patch_levelA.json.
        for (const char* group : {"A", "B", "C", "D", "E"}) {
            Server.Put(common + "patch_level" + group + ".json", patch);
        }
    }

    // Members are built before the constructor body, which already needs the server's Url.
    Testing::ContentServer Server;
};

TEST_F(LevelSettingsRemoteTest, ThePatchReplacesTheBalanceOfTheRecord) {
    LoadProject();
    const auto& loaded = Record<RemoteSettingsLoadedSignal>();
    ASSERT_TRUE(StepUntil([&loaded] { return !loaded.empty(); }, 20));
    StepSeconds(1);
    LevelSettingsManager& manager = Get<LevelSettingsManager>();
    // The save counts from 0, so level 2 meets the patch's key "3".
    Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(2);
    manager.UpdateLevelSettings();

    LevelSettings record;
    record.Level = 2;
    record.FullTime = {60};
    // The patch has no entry for this field, so 40 has to survive, whereas the 60 above gives way
    // to 150 and 170.
    record.UserTime = 40;
    manager.OnLevelSettingsLoaded(&record);

    const LevelSettings& settings = manager.GetLevelSettings();
    EXPECT_THAT(settings.FullTime, ElementsAre(150, 170));
    EXPECT_EQ(settings.ChallengeTime, 45);
    EXPECT_EQ(settings.Hard, 2);
    EXPECT_THAT(settings.StarCapacity, ElementsAre(3, 5));
    EXPECT_THAT(settings.GoalDefinitions, ElementsAre("collect 4 Wood"));
    EXPECT_THAT(settings.ResourcesOnStart, ElementsAre(ResourceStack{2, EResourceType::Wood}));
    EXPECT_EQ(settings.UserTime, 40);
}

}  // namespace
}  // namespace Game
