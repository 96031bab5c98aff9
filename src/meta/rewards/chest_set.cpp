/*
 * Draws a reward from a set by weight, prints rewards as text and lists the fields of each type
 * for `Fields`. The texts nest: an item prints itself, a set joins its items, and a container
 * joins its sets, all through `JoinTexts`.
 */
#include "meta/rewards/chest_set.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"

namespace Game {

namespace {

template <class T>
std::string JoinTexts(const std::vector<T>& values, std::string_view separator) {
    std::vector<std::string> texts;
    for (const T& value : values) {
        texts.push_back(value.ToString());
    }
    return Engine::Join(texts, separator);
}

}  // namespace

std::string ChestSetItem::ToString() const {
    return Engine::Format("[{0}]{1} x {2}", Weight, ItemType, Count);
}

void ChestSetItem::Describe(Engine::Fields& fields) {
    fields("Count", Count);
    fields("ItemType", ItemType);
    fields("Weight", Weight);
}

const ChestSetItem* ChestSet::GetRandomItem(const WeightedRandom::Generator& rand) const {
    return WeightedRandom::Choose<ChestSetItem>(ChestItems, [](const ChestSetItem& item) { return item.Weight; }, rand);
}

std::string ChestSet::ChestItemsTitle() const {
    return JoinTexts(ChestItems, ",");
}

std::string ChestSet::ToString() const {
    return JoinTexts(ChestItems, ", ");
}

// Order counts: the same items in another sequence make a different set.
bool ChestSet::Equals(const ChestSet& other) const {
    return ChestItems == other.ChestItems && ChestItemsTitle() == other.ChestItemsTitle();
}

void ChestSet::Describe(Engine::Fields& fields) {
    fields("ChestItems", ChestItems);
}

void EventConsolationChestSet::Describe(Engine::Fields& fields) {
    // `Describe` is not virtual and this one hides the base's, so the inherited items are listed
    // only through this call.
    ChestSet::Describe(fields);
    fields("MaxItemCount", MaxItemCount);
}

// Sets and items are parted alike, so the borders between sets do not show: two sets of one item
// can give "Items: [1]Coin x 5, [2]Medal x 1".
std::string ChestSetContainer::ChestSetTitle() const {
    return "Items: " + JoinTexts(Items, ", ");
}

void ChestSetContainer::Describe(Engine::Fields& fields) {
    fields("Items", Items);
}

// Consolations print through the inherited `ChestSet::ToString`, so `MaxItemCount` is not part of
// the text.
std::string EventChestSetContainer::ChestSetTitle2() const {
    return "Items: " + JoinTexts(ConsolationItems, ", ");
}

void EventChestSetContainer::Describe(Engine::Fields& fields) {
    ChestSetContainer::Describe(fields);
    fields("ConsolationItems", ConsolationItems);
    fields("EventId", EventId);
}

void ChestRewardItem::Describe(Engine::Fields& fields) {
    fields("Type", Type);
    fields("Count", Count);
}

}  // namespace Game
