/*
 * Converts chest settings between JSON and the game's chest sets, which come in two forms. A
 * reward object names coins, energy, boosters and bonuses, and each item in it becomes a set of
 * its own; a weighted list names chest items with weights and becomes one set. FromJSON and ToJson
 * use both forms and have to stay in step, key by key. The static functions that take a `rewards`
 * list serve event data that refers to rewards by name instead of holding them in place.
 */
#include "config/remote/remote_chest_settings.h"

#include <stdexcept>

#include "config/remote/patch_value.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "meta/rewards/enum_extensions.h"

namespace Game {
namespace {

// These keys are shared by the reader ChestSetItemsFromJson and the writer WriteRewardItem, so a
// change here moves both at once.
constexpr const char* CoinsKey = "coins";
constexpr const char* EnergyKey = "energy_m";
constexpr const char* BoostersKey = "pre_level_boosters";
constexpr const char* BonusesKey = "in_level_boosters";
// The position is the day: both conversions pair this array by index with their own array of day
// members, so the order must match in all three.
constexpr const char* DailyKeys[] = {"daily_reward_1", "daily_reward_2", "daily_reward_3", "daily_reward_4",
                                     "daily_reward_5", "daily_reward_6", "daily_reward_7"};

ChestSetItem BoosterItem(const Json& entry) {
    const BoosterType type = ParseEnum<BoosterType>(PatchValue::Text(entry["type"]), true).value_or(BoosterType::None);
    const int minutes = PatchValue::Int(entry["time_m"]);
    // A time of at least one minute makes it an unlimited booster, and Count then holds minutes.
    // {"time_m": 30, "count": 2} gives 30 minutes and ignores the 2; without a time the same entry
    // gives two ordinary boosters.
    if (minutes < 1) {
        return {.Count = PatchValue::Int(entry["count"]),
                .ItemType = EnumExtensions::GetChestItemTypeFromBooster(type)};
    }
    return {.Count = minutes, .ItemType = EnumExtensions::GetInfinityChestItemTypeFromBooster(type)};
}

ChestSetItem BonusItem(const Json& entry) {
    // An unknown or absent type falls back to Acceleration, so the entry is kept with its count.
    const BonusType type =
        ParseEnum<BonusType>(PatchValue::Text(entry["type"]), true).value_or(BonusType::Acceleration);
    return {.Count = PatchValue::Int(entry["count"]), .ItemType = EnumExtensions::GetChestItemTypeFromBonus(type)};
}

ChestSetItem WeightedItem(const Json& node) {
    const std::string name = PatchValue::Text(node["item"]);
    const std::optional<ChestSetItemType> type = ParseEnum<ChestSetItemType>(name, true);
    // Stricter than the booster and bonus readers: an unknown item name throws, and since nothing
    // here catches it, the whole FromJSON call fails.
    if (!type) {
        throw std::invalid_argument(Format("No chest item '{0}'", name));
    }
    return {.Count = PatchValue::Int(node["count"]), .ItemType = *type, .Weight = PatchValue::Int(node["weight"])};
}

ChestSet WeightedSet(const Json& items) {
    ChestSet set;
    for (const Json& item : items.Items()) {
        set.ChestItems.push_back(WeightedItem(item));
    }
    return set;
}

/// The first definition of that name, or null.
const Json* FindReward(const Json& rewards, const std::string& name) {
    for (const Json& reward : rewards.Items()) {
        // Without the test for "name" a nameless definition would read as the empty text and match
        // a lookup whose own name is absent. The returned pointer refers into `rewards`, so it is
        // good as long as that JSON lives and is not changed.
        if (reward.Contains("name") && PatchValue::Text(reward["name"]) == name) {
            return &reward;
        }
    }
    return nullptr;
}

// Writing: the sets of a reward object go back into one, which reads back into the same sets.

void WriteRewardItem(Json& reward, const ChestSetItem& item) {
    // The lookups below fill these and return whether the item type belongs to their kind. An item
    // of none of the kinds is left out of the object.
    BoosterType booster = BoosterType::None;
    BonusType bonus = BonusType::Acceleration;
    if (item.ItemType == ChestSetItemType::Coin) {
        reward.Set(CoinsKey, item.Count);
    } else if (item.ItemType == ChestSetItemType::LifeInfinity) {
        reward.Set(EnergyKey, item.Count);
    } else if (EnumExtensions::GetBoosterType(item.ItemType, booster)) {
        reward[BoostersKey].Add(Json::Object({{"type", EnumName(booster)}, {"count", item.Count}}));
    } else if (EnumExtensions::GetBoosterInfinityType(item.ItemType, booster)) {
        // The minutes have to go under "time_m", since BoosterItem would read a "count" back as
        // ordinary boosters.
        reward[BoostersKey].Add(Json::Object({{"type", EnumName(booster)}, {"time_m", item.Count}}));
    } else if (EnumExtensions::GetBonusType(item.ItemType, bonus)) {
        reward[BonusesKey].Add(Json::Object({{"type", EnumName(bonus)}, {"count", item.Count}}));
    }
}

// The borders between sets are not written, and neither are weights. That loses nothing for
// containers that came from a reward object, because reading makes one set of each item and sets
// no weight. The items come back in the reader's order: coins, energy, boosters, bonuses.
Json RewardObject(const ChestSetContainer& container) {
    Json reward = Json::Object();
    for (const ChestSet& set : container.Items) {
        for (const ChestSetItem& item : set.ChestItems) {
            WriteRewardItem(reward, item);
        }
    }
    return reward;
}

Json ItemObjects(const std::vector<ChestSetItem>& items) {
    Json array = Json::Array();
    for (const ChestSetItem& item : items) {
        // This form keeps the weight and the item's enum name, which WeightedItem parses back.
        array.Add(Json::Object({{"item", EnumName(item.ItemType)}, {"count", item.Count}, {"weight", item.Weight}}));
    }
    return array;
}

Json WeightedSets(const std::vector<ChestSet>& sets) {
    Json array = Json::Array();
    for (const ChestSet& set : sets) {
        array.Add(ItemObjects(set.ChestItems));
    }
    return array;
}

Json RewardObjects(const std::vector<ChestSetContainer>& containers) {
    Json array = Json::Array();
    for (const ChestSetContainer& container : containers) {
        array.Add(RewardObject(container));
    }
    return array;
}

Json EventChests(const std::vector<EventChestSetContainer>& chests) {
    Json array = Json::Array();
    for (const EventChestSetContainer& chest : chests) {
        Json consolations = Json::Array();
        for (const EventConsolationChestSet& set : chest.ConsolationItems) {
            // "sets" holds one flat list of items despite its name, just as the reader passes it
            // to a single WeightedSet call.
            consolations.Add(Json::Object({{"count", set.MaxItemCount}, {"sets", ItemObjects(set.ChestItems)}}));
        }
        array.Add(Json::Object({{"items", RewardObject(chest)},
                                {"consolation_items", std::move(consolations)},
                                {"event_id", chest.EventId}}));
    }
    return array;
}

}  // namespace

// An absent key leaves its list empty. ChestSetsFromJson reads lists of reward objects and
// ChestSetFromJson lists of weighted lists; the names differ by one letter, and a mix-up would
// still compile, since `auto`-free assignments differ in type but the calls look alike.
RemoteChestSettings RemoteChestSettings::FromJSON(const Json& node) {
    RemoteChestSettings settings;
    settings.StarSets = ChestSetsFromJson(node, "star_chest");
    settings.LevelSets = ChestSetsFromJson(node, "level_chest");
    settings.AdSets = ChestSetsFromJson(node, "ad_chest");
    settings.SuperAdSets = ChestSetsFromJson(node, "super_ad_chest");
    // Pointers to the members let one loop fill the seven days. Their order must follow DailyKeys,
    // or rewards land on the wrong day without an error.
    std::vector<ChestSet>* days[] = {&settings.DailySets1, &settings.DailySets2, &settings.DailySets3,
                                     &settings.DailySets4, &settings.DailySets5, &settings.DailySets6,
                                     &settings.DailySets7};
    for (size_t day = 0; day < std::size(days); ++day) {
        *days[day] = ChestSetFromJson(node, DailyKeys[day]);
    }
    settings.EventSets = EventChestSetsFromJson(node, "event_chest");
    settings.ResourcesSet = ChestSetFromJson(node, "resources_chest");
    // Read as text, so a version given as the number 3 becomes "3".
    settings.Version = PatchValue::Text(node[PatchValue::VersionKey]);
    return settings;
}

// Writes the keys that FromJSON reads. The version goes out as text even if it came in as a
// number, which reads back the same.
std::string RemoteChestSettings::ToJson() const {
    Json root = Json::Object({{PatchValue::VersionKey, Version},
                              {"star_chest", RewardObjects(StarSets)},
                              {"level_chest", RewardObjects(LevelSets)},
                              {"ad_chest", RewardObjects(AdSets)},
                              {"super_ad_chest", RewardObjects(SuperAdSets)}});
    const std::vector<ChestSet>* days[] = {&DailySets1, &DailySets2, &DailySets3, &DailySets4,
                                           &DailySets5, &DailySets6, &DailySets7};
    for (size_t day = 0; day < std::size(days); ++day) {
        root.Set(DailyKeys[day], WeightedSets(*days[day]));
    }
    root.Set("event_chest", EventChests(EventSets));
    root.Set("resources_chest", WeightedSets(ResourcesSet));
    return root.ToString();
}

// Day 1 and any value outside the listed days share the default branch. The result is a reference
// to a member, so it must not outlive these settings.
const std::vector<ChestSet>& RemoteChestSettings::GetRewardForDay(EDay day) const {
    switch (day) {
        case EDay::Day2:
            return DailySets2;
        case EDay::Day3:
            return DailySets3;
        case EDay::Day4:
            return DailySets4;
        case EDay::Day5:
            return DailySets5;
        case EDay::Day6:
            return DailySets6;
        case EDay::Day7:
            return DailySets7;
        default:
            return DailySets1;
    }
}

std::vector<ChestSetContainer> RemoteChestSettings::ChestSetsFromJson(const Json& node, std::string_view key) {
    std::vector<ChestSetContainer> containers;
    for (const Json& reward : node[key].Items()) {
        // One container for each reward object, even for an object without usable items, so
        // positions in the list are kept.
        containers.push_back({.Items = ChestSetsFromJson(reward)});
    }
    return containers;
}

// Expects an array of arrays: [[a, b], [c]] gives two sets, the first with two weighted items and
// the second with one.
std::vector<ChestSet> RemoteChestSettings::ChestSetFromJson(const Json& node, std::string_view key) {
    std::vector<ChestSet> sets;
    for (const Json& items : node[key].Items()) {
        sets.push_back(WeightedSet(items));
    }
    return sets;
}

std::vector<EventChestSetContainer> RemoteChestSettings::EventChestSetsFromJson(const Json& node,
                                                                                std::string_view key) {
    std::vector<EventChestSetContainer> chests;
    for (const Json& chest : node[key].Items()) {
        EventChestSetContainer container;
        // "items" is a reward object here, while the consolations below carry weighted lists.
        container.Items = ChestSetsFromJson(chest["items"]);
        container.ConsolationItems = EventConsolationChestSetFromJson(chest["consolation_items"]);
        container.EventId = PatchValue::Text(chest["event_id"]);
        chests.push_back(std::move(container));
    }
    return chests;
}

// The one-argument overload reads consolations with their items written in place; the overload
// with `rewards` looks them up by name.
std::vector<EventConsolationChestSet> RemoteChestSettings::EventConsolationChestSetFromJson(const Json& node) {
    std::vector<EventConsolationChestSet> sets;
    for (const Json& consolation : node.Items()) {
        EventConsolationChestSet set;
        set.ChestItems = WeightedSet(consolation["sets"]).ChestItems;
        set.MaxItemCount = PatchValue::Int(consolation["count"]);
        sets.push_back(std::move(set));
    }
    return sets;
}

// {"coins": 100, "energy_m": 30} gives two sets of one item each, not one set of two.
std::vector<ChestSet> RemoteChestSettings::ChestSetsFromJson(const Json& node) {
    std::vector<ChestSet> sets;
    for (const ChestSetItem& item : ChestSetItemsFromJson(node)) {
        sets.push_back({.ChestItems = {item}});
    }
    return sets;
}

std::vector<ChestSetItem> RemoteChestSettings::ChestSetItemsFromJson(const Json& node) {
    std::vector<ChestSetItem> items;
    // Zero, negative, absent or unreadable amounts add no item. Boosters and bonuses below are
    // added whatever their count is.
    if (const int coins = PatchValue::Int(node[CoinsKey]); coins > 0) {
        items.push_back({.Count = coins, .ItemType = ChestSetItemType::Coin});
    }
    if (const int minutes = PatchValue::Int(node[EnergyKey]); minutes > 0) {
        items.push_back({.Count = minutes, .ItemType = ChestSetItemType::LifeInfinity});
    }
    for (const Json& entry : node[BoostersKey].Items()) {
        items.push_back(BoosterItem(entry));
    }
    for (const Json& entry : node[BonusesKey].Items()) {
        items.push_back(BonusItem(entry));
    }
    return items;
}

// The reward for completion is required: without a definition of that name the call throws, with
// the event's id in the message. The consolations are resolved against the same list, and an
// absent "consolation_reward" simply gives none.
EventChestSetContainer RemoteChestSettings::EventChestSetFromJson(const Json& eventRewardsNode, const Json& rewards,
                                                                  const std::string& id) {
    const Json* complete = FindReward(rewards, PatchValue::Text(eventRewardsNode["complete_reward"]));
    if (complete == nullptr) {
        throw std::invalid_argument("Reward for " + id + " not found");
    }
    EventChestSetContainer container;
    container.Items = ChestSetsFromJson(*complete);
    container.ConsolationItems = EventConsolationChestSetFromJson(eventRewardsNode["consolation_reward"], rewards);
    container.EventId = id;
    return container;
}

std::vector<EventConsolationChestSet> RemoteChestSettings::EventConsolationChestSetFromJson(
    const Json& consolationRewardsNode, const Json& rewards) {
    std::vector<EventConsolationChestSet> sets;
    for (const Json& consolation : consolationRewardsNode.Items()) {
        EventConsolationChestSet set;
        // "progress" fills the same field that "count" fills in the in-place form.
        set.MaxItemCount = PatchValue::Int(consolation["progress"]);
        const std::string name = PatchValue::Text(consolation["rewards"]);
        const Json* reward = FindReward(rewards, name);
        if (reward == nullptr) {
            throw std::invalid_argument("Reward " + name + " not found");
        }
        // All items of the reward go into a single set, unlike ChestSetsFromJson, which would give
        // each its own.
        set.ChestItems = ChestSetItemsFromJson(*reward);
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace Game
