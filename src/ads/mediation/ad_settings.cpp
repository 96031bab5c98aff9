/*
 * Reads the settings of one chosen config: the double-reward, life and chest documents directly,
 * and the payer and non-payer groups through six view members. Each getter finds its document
 * through the client again and passes the pointer to `ReadField`. The object never changes after
 * construction, so a different config means building a new one.
 */
#include "ads/mediation/ad_settings.h"

#include "ads/mediation/live_ops_ad_client.h"

namespace Game {

// Each view gets its own copy of `configs` from the parameter, not from `_configs`, so the order
// of the members does not matter.
AdSettings::AdSettings(const LiveOpsAdClient& client, const LiveOps::Configs& configs)
    : _client(client),
      _configs(configs),
      _adExtraTimeReward(client, configs),
      _adExtraTimeRewardForPayers(client, configs),
      _adBoosterReward(client, configs),
      _adBoosterRewardForPayers(client, configs),
      _adInterstitial(client, configs),
      _adInterstitialForPayers(client, configs) {}

// `AdSystem` tests this pointer for null before it applies the double-reward rules, as it does
// with the life and chest documents.
const LiveOps::DoubleReward* AdSettings::DoubleReward() const {
    return _client.FindDoubleReward(_configs.unnyIdDoubleReward);
}

const LiveOps::LifeReward* AdSettings::LifeReward() const {
    return _client.FindLifeReward(_configs.unnyIdLifeReward);
}

const LiveOps::ChestReward* AdSettings::ChestReward() const {
    return _client.FindChestReward(_configs.unnyIdChestReward);
}

// Double reward

std::string AdSettings::DoubleRewardDescription() const {
    return LiveOps::ReadField(DoubleReward(), &LiveOps::DoubleReward::Description);
}

// Unlike the booster flag, this one is tested after the other double-reward conditions have been
// computed and traced.
bool AdSettings::AdDoubleRewardEnabled() const {
    return LiveOps::ReadField(DoubleReward(), &LiveOps::DoubleReward::IsEnabled);
}

// Compared with the current level plus one, inclusively: with 10 here, level 9 already qualifies.
int AdSettings::AdDoubleRewardMinLevel() const {
    return LiveOps::ReadField(DoubleReward(), &LiveOps::DoubleReward::MinLevel);
}

// Whole seconds here, while the energy and extra-time timeouts are doubles; the three are compared
// with elapsed seconds in the same way.
int AdSettings::AdDoubleRewardTimeout() const {
    return LiveOps::ReadField(DoubleReward(), &LiveOps::DoubleReward::RewardTimeout);
}

// False means no daily limit, and neither of the two caps below is applied.
bool AdSettings::AdDoubleRewardHasCountInDay() const {
    return LiveOps::ReadField(DoubleReward(), &LiveOps::DoubleReward::HasCountInDay);
}

int AdSettings::AdDoubleRewardCountInDay() const {
    return LiveOps::ReadField(DoubleReward(), &LiveOps::DoubleReward::CountInDay);
}

// Also applies to non-payers who have watched enough ads, see `AdSystem::IsViewLimitedOrPayUser`.
int AdSettings::AdDoubleRewardCountInDayForPayers() const {
    return LiveOps::ReadField(DoubleReward(), &LiveOps::DoubleReward::CountInDayForPayers);
}

// Energy

std::string AdSettings::LifeRewardDescription() const {
    return LiveOps::ReadField(LifeReward(), &LiveOps::LifeReward::Description);
}

double AdSettings::AdEnergyTimeout() const {
    return LiveOps::ReadField(LifeReward(), &LiveOps::LifeReward::LifeTimeout);
}

bool AdSettings::AdEnergyRewardHasCountInDay() const {
    return LiveOps::ReadField(LifeReward(), &LiveOps::LifeReward::HasCountInDay);
}

int AdSettings::AdEnergyRewardCountInDay() const {
    return LiveOps::ReadField(LifeReward(), &LiveOps::LifeReward::CountInDay);
}

int AdSettings::AdEnergyRewardCountInDayForPayers() const {
    return LiveOps::ReadField(LifeReward(), &LiveOps::LifeReward::CountInDayForPayers);
}

// Chest

std::string AdSettings::ChestDescription() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::Description);
}

// Exclusive: with 10 here, the doubled chest is offered from level 11.
int AdSettings::AdDoubleChestRewardMinLevel() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::DoubleChestMinLevel);
}

// The least distance in levels from the last rewarded ad: with 5 and an ad at level 20, the next
// offer comes at level 25.
int AdSettings::AdDoubleChestRewardLevelWithoutAds() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::DoubleChestLevelWithoutAds);
}

int AdSettings::AdChestIntervalInMinutes() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::ChestIntervalInMinutes);
}

int AdSettings::AdChestMinimumLevel() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::ChestMinimumLevel);
}

bool AdSettings::AdChestHasCountInDay() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::ChestHasCountInDay);
}

int AdSettings::AdChestCountInDay() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::ChestCountInDay);
}

int AdSettings::AdChestCountInDayForPayers() const {
    return LiveOps::ReadField(ChestReward(), &LiveOps::ChestReward::ChestCountInDayForPayers);
}

}  // namespace Game
