#pragma once

#include "core/prelude.h"
#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

/// One level's balance as a patch gives it. Whatever the patch leaves out reads as 0 or empty.
struct RemoteLevelSettings {
    std::vector<int> FullTime;  ///< Seconds, one value per time-assist step.
    int ChallengeTime = 0;
    int Level = 0;  ///< Counted from 0; the file counts from 1.
    int Difficulty = 0;
    std::vector<int> StarCapacity;
    std::vector<std::string> GoalDefinitions;
    ResourceStacks ResourcesOnStart;

    bool operator==(const RemoteLevelSettings&) const = default;
};

/// The balance of a row of levels, downloaded to override their shipped settings. One file, one pack.
///
///     const RemoteLevelSettingsPack pack = RemoteLevelSettingsPack::FromJSON(text);
///     if (const RemoteLevelSettings* level = pack.Find(7)) { ... }
class RemoteLevelSettingsPack {
public:
    static constexpr const char* TimeKey = "level_time";
    static constexpr const char* ChallengeKey = "level_challenge_time";
    static constexpr const char* DifficultyKey = "level_difficulty";
    static constexpr const char* StarCapacityKey = "level_star_capacity";
    static constexpr const char* Goals = "goals";
    static constexpr const char* ResourcesOnStart = "resources_on_start";

    /// Never fails: a file with one bad level is logged and gives a pack without levels, so that every level keeps
    /// its shipped values rather than a half-applied patch.
    static RemoteLevelSettingsPack FromJSON(std::string_view text);
    /// The device copy, in the form that `FromJSON` reads.
    std::string ToJson() const;
    /// "5_wood, 3food": throws for a piece that names no resource.
    static ResourceStacks ParseResourcesOnStart(std::string_view text);

    /// Null when the pack has no entry for the level.
    const RemoteLevelSettings* Find(int level) const { return _remoteLevelSettings.Find(level); }
    const OrderedMap<int, RemoteLevelSettings>& GetLevels() const { return _remoteLevelSettings; }

    std::string Version;

private:
    void ReadLevels(const Json& levels);
    static RemoteLevelSettings ReadLevel(std::string_view number, const Json& level);

    OrderedMap<int, RemoteLevelSettings> _remoteLevelSettings;
};

}  // namespace Game
