/*
 * Pins down the tables that translate between days, level groups, chest items, boosters, bonuses
 * and language codes, and how they answer a value outside the table. Some helpers throw, some
 * return false and overwrite the out argument, and some hand the value back unchanged, so a caller
 * has to know which kind it uses. The last test covers a lazy conversion that writes into the
 * caller's own items.
 */
#include "meta/rewards/enum_extensions.h"

#include "core/text/string_extensions.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;
using ItemType = ChestSetItemType;

TEST(EnumExtensionsTest, StepsThroughDaysAndLevelGroups) {
    EXPECT_EQ(EnumExtensions::Next(EDay::Day6), EDay::Day7);
    // The last day wraps round to the first. Level groups cycle through A, B and C alone, so C
    // goes back to A and D has no successor.
    EXPECT_EQ(EnumExtensions::Next(EDay::Day7), EDay::Day1);
    EXPECT_EQ(EnumExtensions::Next(GameLevelGroup::B), GameLevelGroup::C);
    EXPECT_EQ(EnumExtensions::Next(GameLevelGroup::C), GameLevelGroup::A);
    EXPECT_THAT([] { EnumExtensions::Next(GameLevelGroup::D); },
                ThrowsMessage<NotImplementedError>("Need next group for D"));
    EXPECT_EQ(EnumExtensions::ToStringOrNull(GameLevelGroup::A), "");
    EXPECT_EQ(EnumExtensions::ToStringOrNull(GameLevelGroup::E), "E");
}

TEST(EnumExtensionsTest, ConvertsItemsOrRefusesThoseOutsideTheTable) {
    EXPECT_EQ(EnumExtensions::GetBuyItemReason(EChestType::SuperAdChest), EBuyItemReason::ChestSuperAd);
    EXPECT_THAT([] { EnumExtensions::GetBuyItemReason(EChestType::EventChest); },
                ThrowsMessage<NotImplementedError>("No convert EventChest"));
    EXPECT_EQ(EnumExtensions::ConvertToABTestItem(ItemType::SuperWorkerBooster), ItemType::FireworksStrikeBooster);
    // An item without a counterpart comes back as it is, where the chest type above throws.
    EXPECT_EQ(EnumExtensions::ConvertToABTestItem(ItemType::Coin), ItemType::Coin);
    EXPECT_EQ(EnumExtensions::GetChestItemTypeFromBonus(BonusType::QuickResources), ItemType::QuickResourcesBonus);
    EXPECT_THROW(EnumExtensions::GetChestItemTypeFromBonus(BonusType::CancelTask), NotImplementedError);
    EXPECT_EQ(EnumExtensions::GetInfinityChestItemTypeFromBooster(BoosterType::ProductionVan),
              ItemType::ProductionVanBoosterInfinity);
    EXPECT_EQ(EnumExtensions::GetBoosterInfinityType(ItemType::FireworksStrikeBoosterInfinity),
              BoosterType::FireworksStrikeBooster);

    // Starts at a value other than None, so that the failed call is seen to overwrite it.
    BoosterType booster = BoosterType::SuperWorker;
    EXPECT_FALSE(EnumExtensions::GetBoosterType(ItemType::Coin, booster));
    EXPECT_EQ(booster, BoosterType::None);
    EXPECT_TRUE(EnumExtensions::GetBoosterType(ItemType::QuickResourcesBooster, booster));
    EXPECT_EQ(booster, BoosterType::QuickResources);
    BonusType bonus = BonusType::Acceleration;
    EXPECT_FALSE(EnumExtensions::GetBonusType(ItemType::LifeRestore, bonus));
    // A failed lookup leaves a real bonus here, not a none value, so the result means something
    // only when the call returns true.
    EXPECT_EQ(bonus, BonusType::FireworksStrikeBonus);
    // The overload without an out argument throws for the same item.
    EXPECT_THAT([] { EnumExtensions::GetBonusType(ItemType::LifeRestore); },
                ThrowsMessage<NotImplementedError>("No convert LifeRestore"));
}

TEST(EnumExtensionsTest, NamesTheLabelsAndIconsOfItems) {
    EXPECT_EQ(EnumExtensions::GetChestItemLocalizationKey(ItemType::LifeInfinity), "menu.button.energy");
    EXPECT_EQ(EnumExtensions::GetChestItemLocalizationKey(ItemType::FireworksStrikeBooster), "ui.market.tab.hardgems");
    EXPECT_EQ(EnumExtensions::GetChestItemIconName(ItemType::ProductionVanBoosterInfinity, true),
              "ProductionVanV2InfinityMarket");
    EXPECT_EQ(EnumExtensions::GetChestItemIconName(ItemType::ProductionVanBooster, false), "ProductionVanMarket");
    EXPECT_EQ(EnumExtensions::GetChestItemIconName(ItemType::SuperWorkerBonus, false), "SuperWorkerMarket");
    EXPECT_EQ(EnumExtensions::GetChestItemIconName(ItemType::RandomBooster, false), "GemMarket");
}

TEST(EnumExtensionsTest, LanguageCodesGoBothWaysAndAreLowerCase) {
    // Walks the whole enum, so a language added without a code in both directions fails here.
    for (const ELanguage language : Engine::EnumValues<ELanguage>()) {
        EXPECT_EQ(StringExtensions::FromPyxString(EnumExtensions::ToPyxString(language)), language);
    }
    EXPECT_EQ(EnumExtensions::ToPyxString(ELanguage::PTBR), "pt-br");
    // Parsing is case-sensitive: the upper-case form of a known code is refused, not folded.
    EXPECT_THAT([] { StringExtensions::FromPyxString("EN"); },
                ThrowsMessage<std::invalid_argument>("[StringExtensions] Unknown language EN"));
    EXPECT_THAT([] { EnumExtensions::ToPyxString(static_cast<ELanguage>(42)); },
                ThrowsMessage<std::invalid_argument>("[EnumExtensions] Unknown language 42"));
}

TEST(EnumExtensionsTest, ForeachVisitsEveryValueInOrder) {
    std::vector<ItemType> items;
    EnumExtensions::Foreach<ItemType>([&](ItemType item) { items.push_back(item); });
    // Has to change together with the enum when a kind is added or removed.
    EXPECT_EQ(items.size(), 22);
    EXPECT_EQ(items[1], ItemType::AccelerationBooster);
    // A null callback is accepted and simply visits nothing.
    EnumExtensions::Foreach<ItemType>(nullptr);
}

TEST(EnumExtensionsTest, TheBoostersReworkChangesTheCallersChestItemsAsTheyAreReached) {
    using enum ChestSetItemType;
    std::vector<ChestSetItem> items{
        {.ItemType = Coin}, {.ItemType = AccelerationBooster}, {.ItemType = QuickResourcesBonus}};
    // The result is a view over items, not a copy. Nothing is converted until an element is
    // reached, which is why items[1] still has its old kind on the next line, and items must
    // outlive the view.
    const auto converted = EnumExtensions::ConvertToABTestItems(items);
    EXPECT_EQ(items[1].ItemType, AccelerationBooster);

    std::vector<ChestSetItemType> types;
    for (const ChestSetItem& item : converted) {
        types.push_back(item.ItemType);
    }
    EXPECT_THAT(types, ElementsAre(Coin, QuickResourcesBooster, AccelerationBonus));
    // Reading the view rewrote the element in the caller's vector.
    EXPECT_EQ(items[1].ItemType, QuickResourcesBooster);

    // A second walk converts the elements again. The bonus is already AccelerationBonus by now and
    // stays so, which shows that a converted item is not turned back.
    std::ranges::for_each(converted, [](const ChestSetItem&) {});
    EXPECT_EQ(items[2].ItemType, AccelerationBonus);
}

}  // namespace
}  // namespace Game
