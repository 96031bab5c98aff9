/*
 * Turns a reward's type and count into the text of a slot and the settings of a flying icon. Both
 * functions test the use kinds first, then the timed ones, and leave plain amounts for last; a
 * change to the kinds or their order has to go into both, or the two labels of one reward will
 * differ.
 */
#include "ui/menu/chest/reward_text.h"

#include "core/timing/format_helper.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "meta/rewards/enum_extensions.h"

namespace Game::RewardText {

bool IsTimedKind(ChestSetItemType type) {
    BoosterType booster = BoosterType::None;
    // The booster is only there to take the out value; the answer is the returned flag.
    return type == ChestSetItemType::LifeInfinity || EnumExtensions::GetBoosterInfinityType(type, booster);
}

bool IsUseKind(ChestSetItemType type) {
    BoosterType booster = BoosterType::None;
    BonusType bonus = BonusType::FireworksStrikeBonus;
    return EnumExtensions::GetBoosterType(type, booster) || EnumExtensions::GetBonusType(type, bonus);
}

std::string FormatSlotText(const LocalizationSystem& localization, const ChestSetItem& item) {
    if (IsUseKind(item.ItemType)) {
        return Format("x{0}", item.Count);
    }
    if (IsTimedKind(item.ItemType)) {
        return FormatHelper::FormatGenericCountDown(localization, TimeSpan::FromMinutes(item.Count), true);
    }
    return Format("+{0}", item.Count);
}

FXDroppableItem::Settings FlyingSettings(const ChestSetItem& item, Asset<Sprite> icon) {
    FXDroppableItem::Settings settings{.Icon = std::move(icon), .ShowCount = true};
    if (IsUseKind(item.ItemType)) {
        settings.CountFormat = FXDroppableItem::FXDroppableItemCountFormat::XCount;
        settings.Count = static_cast<float>(item.Count);
    } else if (IsTimedKind(item.ItemType)) {
        settings.CountFormat = FXDroppableItem::FXDroppableItemCountFormat::Time;
        // Minutes become seconds here, while FormatSlotText hands the minutes to TimeSpan: a count
        // of 30 gives 1800.
        settings.Count = static_cast<float>(item.Count) * 60;
    } else {
        settings.CountFormat = FXDroppableItem::FXDroppableItemCountFormat::PlusCount;
        settings.Count = static_cast<float>(item.Count);
    }
    return settings;
}

}  // namespace Game::RewardText
