#pragma once

#include <functional>
#include <ranges>
#include <string>

#include "config/version/groups.h"
#include "core/localization/language.h"
#include "core/utils/not_implemented_error.h"
#include "engine/data/enum.h"
#include "meta/boosters/booster_type.h"
#include "meta/chests/chest_types.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/day.h"
#include "shop/buy_item_reason.h"

namespace Game {

/// The fixed conversions between the game's vocabularies. A conversion throws `NotImplementedError`, "No convert
/// {0}", for an input outside its table; the forms with an out argument answer false instead.
class EnumExtensions {
public:
    /// Every declared value, in rising order.
    template <Engine::NamedEnum T>
    static void Foreach(const std::function<void(T)>& action) {
        if (!action) {
            return;
        }
        for (const T value : Engine::EnumValues<T>()) {
            action(value);
        }
    }

    /// After the seventh day comes the first again.
    static EDay Next(EDay day);
    /// A, B and C take turns; D and E have no next group.
    static GameLevelGroup Next(GameLevelGroup group);
    /// The part of an asset's name that tells the group: empty for A, else its name.
    static std::string ToStringOrNull(GameLevelGroup group);
    static EBuyItemReason GetBuyItemReason(EChestType chest);

    /// The item that stands for this one when boosters and bonuses trade places; others are themselves.
    static ChestSetItemType ConvertToABTestItem(ChestSetItemType type);
    /// The same chest items, each given the kind that replaces it in the reworked boosters as it is reached: the
    /// caller's items change. A second pass changes nothing more.
    ///
    ///     for (const ChestSetItem& item : EnumExtensions::ConvertToABTestItems(chest.ChestItems)) { ... }
    template <std::ranges::viewable_range Items>
    static auto ConvertToABTestItems(Items&& items) {
        return std::views::all(std::forward<Items>(items)) |
               std::views::transform([](ChestSetItem& item) -> ChestSetItem& { return ConvertToABTestItem(item); });
    }

    static ChestSetItem& ConvertToABTestItem(ChestSetItem& item);
    static ChestSetItemType GetChestItemTypeFromBonus(BonusType bonus);
    static ChestSetItemType GetChestItemTypeFromBooster(BoosterType booster);
    static ChestSetItemType GetInfinityChestItemTypeFromBooster(BoosterType booster);

    static BoosterType GetBoosterType(ChestSetItemType type);
    static BoosterType GetBoosterInfinityType(ChestSetItemType type);
    static BonusType GetBonusType(ChestSetItemType type);
    /// False with `None` for an item that is no booster.
    static bool GetBoosterType(ChestSetItemType type, BoosterType& booster);
    static bool GetBoosterInfinityType(ChestSetItemType type, BoosterType& booster);
    /// False with `FireworksStrikeBonus` for an item that is no bonus.
    static bool GetBonusType(ChestSetItemType type, BonusType& bonus);

    /// The label key of an item in chests, the shop and mail.
    static std::string GetChestItemLocalizationKey(ChestSetItemType type);
    /// The name of an item's icon.
    static std::string GetChestItemIconName(ChestSetItemType type, bool isBoostersRework);

    /// "ru", "en", ..., "pt-br", "zhs".
    static std::string ToPyxString(ELanguage language);
};

}  // namespace Game
