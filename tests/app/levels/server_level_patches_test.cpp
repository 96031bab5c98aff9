#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "config/remote/remote_level_settings_pack.h"
#include "config/version/groups.h"
#include "content/levels/level_settings_lookup.h"
#include "engine/assets/assets.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/data/enum.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/settings/level_settings.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

/// A level patch that the game's own server serves, and the level groups whose players get it.
struct ServedPatch {
    std::filesystem::path File;
    std::vector<GameLevelGroup> Groups;
};

constexpr GameLevelGroup EveryGroup[] = {GameLevelGroup::A, GameLevelGroup::B, GameLevelGroup::C, GameLevelGroup::D,
                                         GameLevelGroup::E};

/// "patch_levelC.json" goes to group C; a patch of the acquisition campaigns, named in "ua_balance.json", to the groups
/// listed with it.
std::vector<ServedPatch> FindServedPatches(const std::filesystem::path& content) {
    std::vector<ServedPatch> patches;
    for (const auto& version : std::filesystem::directory_iterator(content)) {
        const std::filesystem::path common = version.path() / "common";
        if (!std::filesystem::is_directory(common)) {
            continue;
        }
        for (const GameLevelGroup group : EveryGroup) {
            const std::filesystem::path file = common / ("patch_level" + EnumName(group) + ".json");
            if (std::filesystem::exists(file)) {
                patches.push_back({file, {group}});
            }
        }
        if (!std::filesystem::exists(common / "ua_balance.json")) {
            continue;
        }
        const Json balance = Json::Parse(Engine::ReadFile(common / "ua_balance.json"));
        for (const Json& item : balance["ua_balance"].Items()) {
            ServedPatch patch{common / (item["name_patch_level"].AsString() + ".json"), {}};
            for (const Json& group : item["ab_test_balance"].Items()) {
                patch.Groups.push_back(*ParseEnum<GameLevelGroup>(group.AsString()));
            }
            patches.push_back(std::move(patch));
        }
    }
    return patches;
}

/// The record that a player of the group plays the level by: the group's own, or else group A's.
Engine::Asset<LevelSettings> LoadOwnRecord(int level, GameLevelGroup group) {
    const std::string groupKey = LevelSettingsLookup::GetKey("", level, group);
    const bool hasOwn = Engine::Bundles::GetCatalog().FindAsset(TypeOf<LevelSettings>()->Name, groupKey) != nullptr;
    return Engine::Assets::Load<LevelSettings>(hasOwn ? groupKey
                                                      : LevelSettingsLookup::GetKey("", level, GameLevelGroup::A));
}

class ServerLevelPatchesTest : public Testing::GameTest {};

/// A patch replaces a level's list of times whole, and the timer takes the entry at the player's assistance step, the
/// last one for every step past the list. So each step's time, in each group that gets the patch, must be at least the
/// level file's own: a patch may give more time, never less, and a patched level that the game does not ship is a
/// number counted wrong.
TEST_F(ServerLevelPatchesTest, NoServedPatchGivesAShippedLevelLessTimeThanItsOwnFile) {
    LoadProject();
    FetchEveryPack();
    const std::vector<ServedPatch> patches =
        FindServedPatches(Engine::Bundles::GetShippedFolder().parent_path() / "content");
    ASSERT_THAT(patches, Contains(Field(&ServedPatch::File,
                                        Property(&std::filesystem::path::filename, "patch_level_gentle.json"))));
    for (const ServedPatch& patch : patches) {
        const RemoteLevelSettingsPack pack = RemoteLevelSettingsPack::FromJSON(Engine::ReadFile(patch.File));
        EXPECT_FALSE(pack.GetLevels().empty()) << patch.File;
        for (const auto& [level, patched] : pack.GetLevels()) {
            for (const GameLevelGroup group : patch.Groups) {
                const std::string where =
                    Format("{0}, level {1}, group {2}", patch.File.filename().string(), level + 1, EnumName(group));
                Engine::Asset<LevelSettings> own;
                ASSERT_NO_THROW(own = LoadOwnRecord(level, group)) << where << ": no such level";
                const size_t steps = std::max(own->FullTime.size(), patched.FullTime.size());
                for (int step = 0; step < static_cast<int>(steps); ++step) {
                    EXPECT_GE(DifficultyManager::GetTimeWithAssist(patched.FullTime, step),
                              DifficultyManager::GetTimeWithAssist(own->FullTime, step))
                        << where << ", assistance step " << step;
                }
            }
        }
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Game
