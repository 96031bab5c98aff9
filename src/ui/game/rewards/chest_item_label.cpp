/*
 * Turns a reward's kind and count into label text, using the enum conversions to decide whether
 * the count means uses, minutes or a plain amount.
 */
#include "ui/game/rewards/chest_item_label.h"

#include "core/timing/format_helper.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/enum_extensions.h"

namespace Game {

bool IsTimedRewardKind(ChestSetItemType type) {
    // Only receives the converted kind; the answer is whether the conversion succeeds.
    BoosterType booster = BoosterType::None;
    return type == ChestSetItemType::LifeInfinity || EnumExtensions::GetBoosterInfinityType(type, booster);
}

bool IsUseRewardKind(ChestSetItemType type) {
    BoosterType booster = BoosterType::None;
    BonusType bonus = BonusType::FireworksStrikeBonus;
    return EnumExtensions::GetBoosterType(type, booster) || EnumExtensions::GetBonusType(type, bonus);
}

std::string FormatChestItemLabel(const LocalizationSystem& localization, const ChestSetItem& item) {
    if (IsUseRewardKind(item.ItemType)) {
        return Engine::Format("x{0}", item.Count);
    }
    if (IsTimedRewardKind(item.ItemType)) {
        // A count of 90 becomes a span of 90 minutes, written as a countdown.
        return FormatHelper::FormatGenericCountDown(localization, Engine::TimeSpan::FromMinutes(item.Count), true);
    }
    return Engine::Format("+{0}", item.Count);
}

}  // namespace Game
