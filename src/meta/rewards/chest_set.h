#pragma once

#include <string>
#include <vector>

#include "core/collections/weighted_random.h"
#include "meta/chests/chest_types.h"

namespace Engine {
class Fields;
}

namespace Game {

/// A reward: a kind and how many. What the count means depends on the kind: coins, uses, minutes or lives.
struct ChestSetItem {
    int Count = 1;
    ChestSetItemType ItemType = ChestSetItemType::Coin;
    int Weight = 1;  ///< The chance within its set.

    ChestSetItem Clone() const { return *this; }
    bool Equals(const ChestSetItem& other) const { return *this == other; }
    bool operator==(const ChestSetItem&) const = default;
    /// "[100]Coin x 1": the weight, the kind and the count.
    std::string ToString() const;
    void Describe(Engine::Fields& fields);
};

/// Items of which a chest gives one, by weight.
struct ChestSet {
    std::vector<ChestSetItem> ChestItems;

    /// Null for a set without items; the first item when every weight is 0.
    const ChestSetItem* GetRandomItem(const WeightedRandom::Generator& rand = WeightedRandom::DrawFromEngine) const;
    /// The items parted by ",".
    std::string ChestItemsTitle() const;
    /// The items parted by ", ".
    std::string ToString() const;
    bool Equals(const ChestSet& other) const;
    static bool IsNotEmpty(const std::vector<ChestSetItem>* items) { return items && !items->empty(); }
    void Describe(Engine::Fields& fields);
};

/// Progress up to `MaxItemCount` earns this consolation when an event is lost.
struct EventConsolationChestSet : ChestSet {
    int MaxItemCount = 0;

    void Describe(Engine::Fields& fields);
};

/// One chest: a draw from each set.
struct ChestSetContainer {
    std::vector<ChestSet> Items;

    bool IsNotEmpty() const { return !Items.empty(); }
    /// "Items: " and the sets.
    std::string ChestSetTitle() const;
    void Describe(Engine::Fields& fields);
};

/// The chest of an event, with its consolations. The id "default" marks the one for events without their own.
struct EventChestSetContainer : ChestSetContainer {
    static constexpr const char* DefaultEventId = "default";

    std::vector<EventConsolationChestSet> ConsolationItems;
    std::string EventId;

    bool IsNotEmpty() const { return ChestSetContainer::IsNotEmpty() && !ConsolationItems.empty(); }
    /// "Items: " and the consolations.
    std::string ChestSetTitle2() const;
    void Describe(Engine::Fields& fields);
};

/// A reward without a chance, as remote settings, the shop and the menu write it.
struct ChestRewardItem {
    ChestSetItemType Type = ChestSetItemType::Coin;
    int Count = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
