/*
 * Picks a reward's sprite by asking the manager that holds it. Coins, lives and medals are settled
 * by the switch; any other kind is tried as a bonus, then as a counted booster, then as an
 * unlimited one, and gets an empty sprite if it fits none. The manager for the requested kind must
 * be set, except for medals.
 */
#include "ui/game/rewards/reward_icon.h"

#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/enum_extensions.h"
#include "social/leaderboards/leaderboard_manager.h"

namespace Game {

Asset<Sprite> RewardIcon::Find(ChestSetItemType type) const {
    switch (type) {
        case ChestSetItemType::Coin:
            return CoinPicture == ECoins::Stack ? Coins->CoinStackIcon() : Coins->CoinIcon();
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity:
            return Energy->EnergyIcon();
        case ChestSetItemType::Medal:
            return Medals ? Medals->MedalIcon() : Asset<Sprite>();
        default:
            break;
    }
    BonusType bonus = BonusType::FireworksStrikeBonus;
    if (EnumExtensions::GetBonusType(type, bonus)) {
        // The exchange comes before the lookup, so the icon belongs to the counterpart and not to
        // the kind asked for.
        return Bonuses->GetBriefingIcon(ShowsKindInPlay ? Bonuses->ConvertToABTestItem(bonus) : bonus);
    }
    BoosterType booster = BoosterType::None;
    if (EnumExtensions::GetBoosterType(type, booster)) {
        return Boosters->GetBriefingIcon(ShowsKindInPlay ? Boosters->ConvertToABTestItem(booster) : booster);
    }
    if (EnumExtensions::GetBoosterInfinityType(type, booster)) {
        return Boosters->GetBriefingIcon(booster);
    }
    return {};
}

}  // namespace Game
