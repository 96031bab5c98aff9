/*
 * Converts between items, boosters, bonuses, chests, days, groups and languages, and gives items
 * their label keys and icon names. Most conversions search a small constant table with `Find` and
 * differ in how they treat a miss: `Convert` throws, `TryConvert` answers false and writes a
 * fallback, and the rest return the input itself or a default text. Items and boosters, like items
 * and bonuses, have a separate table for each direction, so a new kind needs a row in both.
 */
#include "meta/rewards/enum_extensions.h"

#include <array>
#include <utility>

#include "core/utils/language_codes.h"

namespace Game {
namespace {

using Item = ChestSetItemType;

// The size is written out by hand and has to grow with the rows. Too many rows do not compile, but
// too few leave zeroed pairs at the end, which `Find` would match for an enum value of 0.
template <class From, class To, size_t Size>
using Table = std::array<std::pair<From, To>, Size>;

// Returns a pointer into the table, or null on a miss. The pointer stays valid because the tables
// here live as long as the program. If a key occurs twice, the first row wins.
template <class From, class To, size_t Size>
const To* Find(const Table<From, To, Size>& table, From value) {
    for (const auto& [from, to] : table) {
        if (from == value) {
            return &to;
        }
    }
    return nullptr;
}

// For callers that hold a value known to have a row; those that are only asking use `TryConvert`.
template <class From, class To, size_t Size>
To Convert(const Table<From, To, Size>& table, From value) {
    if (const To* found = Find(table, value)) {
        return *found;
    }
    throw NotImplementedError("No convert " + Engine::EnumName(value));
}

// `result` is written on a miss too, so whatever the caller had in it is lost.
template <class From, class To, size_t Size>
bool TryConvert(const Table<From, To, Size>& table, From value, To& result, To fallback) {
    const To* found = Find(table, value);
    result = found ? *found : fallback;
    return found != nullptr;
}

// A chest type without a row makes `GetBuyItemReason` throw.
constexpr Table<EChestType, EBuyItemReason, 6> BuyItemReasons{{
    {EChestType::StarChest, EBuyItemReason::ChestStar},
    {EChestType::LevelChest, EBuyItemReason::ChestLevel},
    {EChestType::AdChest, EBuyItemReason::AdChest},
    {EChestType::DailyReward, EBuyItemReason::DailyReward},
    {EChestType::SuperAdChest, EBuyItemReason::ChestSuperAd},
    {EChestType::ChallengeChest, EBuyItemReason::ChestChallenge},
}};

// The mapping runs one way: no kind on the right also stands on the left. AccelerationBooster
// becomes QuickResourcesBooster, which has no row and so stays as it is. New rows must keep to
// this, because `ConvertToABTestItems` converts an item each time its view is read, and a chain
// would move the item on with each reading.
constexpr Table<Item, Item, 6> ABTestItems{{
    {Item::AccelerationBooster, Item::QuickResourcesBooster},
    {Item::FireworksStrikeBonus, Item::SuperWorkerBonus},
    {Item::QuickResourcesBonus, Item::AccelerationBonus},
    {Item::SuperWorkerBooster, Item::FireworksStrikeBooster},
    {Item::AccelerationBoosterInfinity, Item::QuickResourcesBoosterInfinity},
    {Item::SuperWorkerBoosterInfinity, Item::FireworksStrikeBoosterInfinity},
}};

constexpr Table<BonusType, Item, 4> BonusItems{{
    {BonusType::Acceleration, Item::AccelerationBonus},
    {BonusType::QuickResources, Item::QuickResourcesBonus},
    {BonusType::FireworksStrikeBonus, Item::FireworksStrikeBonus},
    {BonusType::SuperWorker, Item::SuperWorkerBonus},
}};

constexpr Table<BoosterType, Item, 5> BoosterItems{{
    {BoosterType::Acceleration, Item::AccelerationBooster},
    {BoosterType::FireworksStrikeBooster, Item::FireworksStrikeBooster},
    {BoosterType::ProductionVan, Item::ProductionVanBooster},
    {BoosterType::SuperWorker, Item::SuperWorkerBooster},
    {BoosterType::QuickResources, Item::QuickResourcesBooster},
}};

// Has the same boosters as `BoosterItems`, but leads to the kinds that are counted in minutes
// instead of uses.
constexpr Table<BoosterType, Item, 5> InfinityBoosterItems{{
    {BoosterType::Acceleration, Item::AccelerationBoosterInfinity},
    {BoosterType::FireworksStrikeBooster, Item::FireworksStrikeBoosterInfinity},
    {BoosterType::ProductionVan, Item::ProductionVanBoosterInfinity},
    {BoosterType::SuperWorker, Item::SuperWorkerBoosterInfinity},
    {BoosterType::QuickResources, Item::QuickResourcesBoosterInfinity},
}};

// Holds only the kinds counted in uses. An infinite kind misses here, which lets a caller tell the
// two apart by asking this table and then `ItemInfinityBoosters`.
constexpr Table<Item, BoosterType, 5> ItemBoosters{{
    {Item::AccelerationBooster, BoosterType::Acceleration},
    {Item::ProductionVanBooster, BoosterType::ProductionVan},
    {Item::FireworksStrikeBooster, BoosterType::FireworksStrikeBooster},
    {Item::SuperWorkerBooster, BoosterType::SuperWorker},
    {Item::QuickResourcesBooster, BoosterType::QuickResources},
}};

constexpr Table<Item, BoosterType, 5> ItemInfinityBoosters{{
    {Item::AccelerationBoosterInfinity, BoosterType::Acceleration},
    {Item::ProductionVanBoosterInfinity, BoosterType::ProductionVan},
    {Item::SuperWorkerBoosterInfinity, BoosterType::SuperWorker},
    {Item::QuickResourcesBoosterInfinity, BoosterType::QuickResources},
    {Item::FireworksStrikeBoosterInfinity, BoosterType::FireworksStrikeBooster},
}};

// The reverse of `BonusItems`; the two have to list the same pairs for a bonus to survive the way
// there and back.
constexpr Table<Item, BonusType, 4> ItemBonuses{{
    {Item::FireworksStrikeBonus, BonusType::FireworksStrikeBonus},
    {Item::QuickResourcesBonus, BonusType::QuickResources},
    {Item::AccelerationBonus, BonusType::Acceleration},
    {Item::SuperWorkerBonus, BonusType::SuperWorker},
}};

constexpr Table<Item, std::string_view, 9> ItemLabels{{
    {Item::AccelerationBooster, "ui.window.buybooster.label.acceleration"},
    {Item::LifeRestore, "menu.button.energy"},
    {Item::LifeIncreaseMax, "menu.button.energy"},
    {Item::LifeInfinity, "menu.button.energy"},
    {Item::Medal, "Medal"},
    {Item::FireworksStrikeBonus, "ui.window.buybonus.label.fireworksstrikebonus"},
    {Item::QuickResourcesBonus, "ui.window.buybonus.label.quickresources"},
    {Item::ProductionVanBooster, "ui.window.buybooster.label.productionvan"},
    {Item::SuperWorkerBooster, "ui.window.buybooster.label.superworker"},
}};

// The two ProductionVan kinds have no row because their icon depends on a flag;
// `GetChestItemIconName` builds those names itself.
constexpr Table<Item, std::string_view, 16> ItemIcons{{
    {Item::AccelerationBooster, "AccelerationMarket"},
    {Item::AccelerationBonus, "AccelerationMarket"},
    {Item::LifeRestore, "EnergyRestoreMarket"},
    {Item::LifeIncreaseMax, "EnergyIncreaseMaxMarket"},
    {Item::LifeInfinity, "EnergyInfinityMarket"},
    {Item::Medal, "MedalMarket"},
    {Item::FireworksStrikeBonus, "FireworksStrikeBonusMarket"},
    {Item::QuickResourcesBonus, "QuickResourcesMarket"},
    {Item::QuickResourcesBooster, "QuickResourcesMarket"},
    {Item::FireworksStrikeBooster, "FireworksStrikeBoosterMarket"},
    {Item::SuperWorkerBooster, "SuperWorkerMarket"},
    {Item::SuperWorkerBonus, "SuperWorkerMarket"},
    {Item::AccelerationBoosterInfinity, "AccelerationInfinityMarket"},
    {Item::SuperWorkerBoosterInfinity, "SuperWorkerInfinityMarket"},
    {Item::QuickResourcesBoosterInfinity, "QuickResourcesInfinityMarket"},
    {Item::FireworksStrikeBoosterInfinity, "FireworksStrikeBoosterInfinityMarket"},
}};

}  // namespace

EDay EnumExtensions::Next(EDay day) {
    // Adding one relies on the days having consecutive values: Day6 is 6 and gives 7, Day7. Day7
    // has to wrap by hand, since 8 is no declared day.
    return day == EDay::Day7 ? EDay::Day1 : static_cast<EDay>(static_cast<int>(day) + 1);
}

GameLevelGroup EnumExtensions::Next(GameLevelGroup group) {
    switch (group) {
        case GameLevelGroup::A:
            return GameLevelGroup::B;
        case GameLevelGroup::B:
            return GameLevelGroup::C;
        case GameLevelGroup::C:
            return GameLevelGroup::A;
        default:
            throw NotImplementedError("Need next group for " + Engine::EnumName(group));
    }
}

std::string EnumExtensions::ToStringOrNull(GameLevelGroup group) {
    return group == GameLevelGroup::A ? std::string() : Engine::EnumName(group);
}

EBuyItemReason EnumExtensions::GetBuyItemReason(EChestType chest) {
    return Convert(BuyItemReasons, chest);
}

// Changes the caller's item and returns the same reference, so that the view of
// `ConvertToABTestItems` hands out the original items and not copies.
ChestSetItem& EnumExtensions::ConvertToABTestItem(ChestSetItem& item) {
    item.ItemType = ConvertToABTestItem(item.ItemType);
    return item;
}

ChestSetItemType EnumExtensions::ConvertToABTestItem(ChestSetItemType type) {
    const ChestSetItemType* found = Find(ABTestItems, type);
    // A miss is normal here: kinds that the test leaves alone pass through.
    return found ? *found : type;
}

ChestSetItemType EnumExtensions::GetChestItemTypeFromBonus(BonusType bonus) {
    return Convert(BonusItems, bonus);
}

ChestSetItemType EnumExtensions::GetChestItemTypeFromBooster(BoosterType booster) {
    return Convert(BoosterItems, booster);
}

ChestSetItemType EnumExtensions::GetInfinityChestItemTypeFromBooster(BoosterType booster) {
    return Convert(InfinityBoosterItems, booster);
}

// Throws for an infinite booster as well as for an item that is no booster;
// `GetBoosterInfinityType` takes the infinite kinds.
BoosterType EnumExtensions::GetBoosterType(ChestSetItemType type) {
    return Convert(ItemBoosters, type);
}

BoosterType EnumExtensions::GetBoosterInfinityType(ChestSetItemType type) {
    return Convert(ItemInfinityBoosters, type);
}

BonusType EnumExtensions::GetBonusType(ChestSetItemType type) {
    return Convert(ItemBonuses, type);
}

bool EnumExtensions::GetBoosterType(ChestSetItemType type, BoosterType& booster) {
    return TryConvert(ItemBoosters, type, booster, BoosterType::None);
}

bool EnumExtensions::GetBoosterInfinityType(ChestSetItemType type, BoosterType& booster) {
    return TryConvert(ItemInfinityBoosters, type, booster, BoosterType::None);
}

bool EnumExtensions::GetBonusType(ChestSetItemType type, BonusType& bonus) {
    // The fallback is a real bonus, so only the returned bool tells a miss from a true
    // FireworksStrikeBonus.
    return TryConvert(ItemBonuses, type, bonus, BonusType::FireworksStrikeBonus);
}

std::string EnumExtensions::GetChestItemLocalizationKey(ChestSetItemType type) {
    const std::string_view* found = Find(ItemLabels, type);
    // Kinds without a row, coins among them, share this label.
    return std::string(found ? *found : "ui.market.tab.hardgems");
}

std::string EnumExtensions::GetChestItemIconName(ChestSetItemType type, bool isBoostersRework) {
    // Both van kinds are answered before the table is searched. With the flag set they give
    // "ProductionVanV2Market" and "ProductionVanV2InfinityMarket"; without it the "V2" is absent.
    const std::string van = isBoostersRework ? "ProductionVanV2" : "ProductionVan";
    if (type == Item::ProductionVanBooster) {
        return van + "Market";
    }
    if (type == Item::ProductionVanBoosterInfinity) {
        return van + "InfinityMarket";
    }
    const std::string_view* found = Find(ItemIcons, type);
    return std::string(found ? *found : "GemMarket");
}

std::string EnumExtensions::ToPyxString(ELanguage language) {
    for (const auto& [known, code] : LanguageCodes::All) {
        if (known == language) {
            return std::string(code);
        }
    }
    // A language missing from the shared list ends in `std::invalid_argument`, not in the
    // `NotImplementedError` that the tables throw.
    throw std::invalid_argument("[EnumExtensions] Unknown language " + Engine::EnumName(language));
}

}  // namespace Game
