#pragma once

#include "core/prelude.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/day.h"

namespace Engine {
class Json;
}

namespace Game {

/// The chest tables of the chest patch, used in place of the current economy's while present.
///
/// A reward object ({"coins", "energy_m", "pre_level_boosters", "in_level_boosters"}) becomes one single-item set per
/// reward, so that a chest built from it grants all of them; a weighted set is an array of {"item", "count", "weight"}
/// from which one is drawn.
class RemoteChestSettings {
public:
    std::vector<ChestSetContainer> AdSets{{}};
    std::vector<ChestSetContainer> SuperAdSets{{}};
    std::vector<ChestSetContainer> LevelSets{{}};
    std::vector<ChestSetContainer> StarSets{{}};
    std::vector<ChestSet> DailySets1;
    std::vector<ChestSet> DailySets2;
    std::vector<ChestSet> DailySets3;
    std::vector<ChestSet> DailySets4;
    std::vector<ChestSet> DailySets5;
    std::vector<ChestSet> DailySets6;
    std::vector<ChestSet> DailySets7;
    std::vector<EventChestSetContainer> EventSets{{}};
    std::vector<ChestSet> ResourcesSet;
    std::string Version;

    /// Throws for an item, booster or bonus that no chest can hold; no part of such a patch is used.
    static RemoteChestSettings FromJSON(const Engine::Json& node);
    /// The device copy, in the form that `FromJSON` reads.
    std::string ToJson() const;

    /// A day out of range gives the first day's sets.
    const std::vector<ChestSet>& GetRewardForDay(EDay day) const;

    /// An array of reward objects under the key.
    static std::vector<ChestSetContainer> ChestSetsFromJson(const Engine::Json& node, std::string_view key);
    /// An array of weighted sets under the key.
    static std::vector<ChestSet> ChestSetFromJson(const Engine::Json& node, std::string_view key);
    static std::vector<EventChestSetContainer> EventChestSetsFromJson(const Engine::Json& node, std::string_view key);
    /// An array of {"count", "sets"}; empty for null.
    static std::vector<EventConsolationChestSet> EventConsolationChestSetFromJson(const Engine::Json& node);
    /// One reward object, one set per reward.
    static std::vector<ChestSet> ChestSetsFromJson(const Engine::Json& node);
    /// One reward object as a flat list, from which one is drawn.
    static std::vector<ChestSetItem> ChestSetItemsFromJson(const Engine::Json& node);

    /// An event's own reward: "complete_reward" and "consolation_reward" of its description name entries of
    /// `rewards`. Throws when a name has no entry.
    static EventChestSetContainer EventChestSetFromJson(const Engine::Json& eventRewardsNode,
                                                        const Engine::Json& rewards, const std::string& id);
    static std::vector<EventConsolationChestSet> EventConsolationChestSetFromJson(
        const Engine::Json& consolationRewardsNode, const Engine::Json& rewards);
};

}  // namespace Game
