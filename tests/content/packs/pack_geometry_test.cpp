#include <regex>

#include <gmock/gmock.h>

#include "config/version/groups.h"
#include "engine/assets/catalog.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/states/game_manager_settings.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using PackGeometryTest = Testing::GameTest;

TEST_F(PackGeometryTest, TheMainLinePacksHoldEveryLevelOfEachGroup) {
    LoadProject();
    const int levelsInPacks = GetContainer().Resolve<int>("CountPack") * GetContainer().Resolve<int>("LengthPack");
    for (const GameLevelGroup group : EnumValues<GameLevelGroup>()) {
        Get<ISaveManager>().GetActiveStorage().SetLevelGroup(group);
        Bus().Fire<LevelGroupChangedSignal>();
        const int maxLevel = Get<GameManager>().GetGameSettings().MaxLevel;
        EXPECT_LE(maxLevel, levelsInPacks) << EnumName(group);
        // Each level may come back as a challenge, in a time of its own.
        EXPECT_EQ(Get<GameManager>().GetChallengeSettings().ChallengeLevelTime.size(), maxLevel) << EnumName(group);
    }
    EXPECT_EQ(GetContainer().Resolve<int>("HalloweenCountPack"), 1);
    EXPECT_EQ(GetContainer().Resolve<int>("Strike5CountPack"), 1);
}

/// The strike-five event's levels lie in packs of their own, fetched when the event needs them, and every level of
/// every such pack is made: an event that names one finds its scene and its settings.
TEST_F(PackGeometryTest, EachStrikeFiveLevelLiesInTheEventsPackThatTheInstallerCountsItIn) {
    LoadProject();
    const int count = GetContainer().Resolve<int>("Strike5CountPack");
    const int length = GetContainer().Resolve<int>("Strike5LengthPack");
    const Engine::Catalog& catalog = Engine::Bundles::GetCatalog();
    for (int number = 1; number <= count; ++number) {
        const std::string pack = "levelpack_strike5_" + std::to_string(number);
        const Engine::BundleInfo* bundle = catalog.FindBundle(pack);
        ASSERT_NE(bundle, nullptr) << pack;
        EXPECT_TRUE(bundle->IsDownload) << pack;
        EXPECT_NE(catalog.FindBundle(pack + "_background"), nullptr) << pack;
    }
    for (int level = 0; level < count * length; ++level) {
        const std::string pack = "levelpack_strike5_" + std::to_string(level / length + 1);
        const Engine::AssetLocation* scene = catalog.FindAsset("SceneAsset", "strike_level_" + std::to_string(level));
        const Engine::AssetLocation* settings =
            catalog.FindAsset("LevelSettings", "StrikeLevel" + std::to_string(level) + "Settings");
        ASSERT_NE(scene, nullptr) << level;
        ASSERT_NE(settings, nullptr) << level;
        EXPECT_EQ(scene->Label, pack) << level;
        EXPECT_EQ(settings->Label, pack) << level;
    }
    EXPECT_THAT(catalog.GetKeys("SceneAsset", "strike_level_"), testing::SizeIs(count * length));
}

/// The bundles cut the levels by their keys, and the pack manager by its count and length: both must agree, or a
/// downloaded pack lacks the level that it was fetched for.
TEST_F(PackGeometryTest, EachBakedLevelLiesInThePackThatTheInstallerCountsItIn) {
    LoadProject();
    const int count = GetContainer().Resolve<int>("CountPack");
    const int length = GetContainer().Resolve<int>("LengthPack");
    const Engine::Catalog& catalog = Engine::Bundles::GetCatalog();
    for (int number = 1; number <= count; ++number) {
        const Engine::BundleInfo* bundle = catalog.FindBundle("levelpack" + std::to_string(number));
        ASSERT_NE(bundle, nullptr) << "pack " << number;
        // Only the first ships, so that the game plays without a network.
        EXPECT_EQ(bundle->IsDownload, number > 1) << "pack " << number;
    }
    struct Family {
        const char* Type;
        const char* Prefix;
        std::regex Key;
    };
    const Family families[] = {{"SceneAsset", "level_", std::regex(R"(level_(\d+)[A-E]?)")},
                               {"LevelSettings", "Level", std::regex(R"(Level(\d+)Settings[A-E]?)")}};
    int levels = 0;
    for (const Family& family : families) {
        for (const std::string& key : catalog.GetKeys(family.Type, family.Prefix)) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(key, match, family.Key)) << key;
            const int level = std::stoi(match[1]);
            ASSERT_LT(level, count * length) << key << " lies beyond the packs";
            const std::string pack = "levelpack" + std::to_string(level / length + 1);
            EXPECT_EQ(catalog.FindAsset(family.Type, key)->Label, pack) << key;
            ++levels;
        }
    }
    // Every level that the player meets has both its scene and its settings.
    const int maxLevel = Get<GameManager>().GetGameSettings().MaxLevel;
    for (int level = 0; level < maxLevel; ++level) {
        EXPECT_NE(catalog.FindAsset("SceneAsset", "level_" + std::to_string(level)), nullptr) << level;
        EXPECT_NE(catalog.FindAsset("LevelSettings", "Level" + std::to_string(level) + "Settings"), nullptr) << level;
    }
    EXPECT_GE(levels, 2 * maxLevel);
}

}  // namespace
}  // namespace Game
