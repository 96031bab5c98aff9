/*
 * Bundles one live-ops config with the views that read it. `AdSystem` builds it when the config is
 * chosen and replaces it as a whole, so the getters have no partly updated state to deal with.
 * Settings without an audience split are getters of this class, the split ones are reached through
 * the view accessors.
 */
#pragma once

#include <string>

#include "ads/mediation/ad_reward_views.h"

namespace Game {

/// The read-only view of the chosen live-ops ad config. The payer and non-payer views of the booster, extra-time and
/// interstitial groups are both kept; each rule picks one by the save's payer flag.
class AdSettings {
public:
    // Copies the configs but refers to the client, which must outlive this object.
    AdSettings(const LiveOpsAdClient& client, const LiveOps::Configs& configs);

    const LiveOps::Configs& Configs() const { return _configs; }
    const LiveOps::DoubleReward* DoubleReward() const;
    const LiveOps::LifeReward* LifeReward() const;
    const LiveOps::ChestReward* ChestReward() const;

    // The accessors share their names with the view classes, so the return types need the `Game::`
    // qualifier to name the class rather than the member. The returned views live inside this
    // object: do not keep a reference after it is replaced.
    const Game::AdExtraTimeReward& AdExtraTimeReward() const { return _adExtraTimeReward; }
    const Game::AdExtraTimeReward& AdExtraTimeRewardForPayers() const { return _adExtraTimeRewardForPayers; }
    const Game::AdBoosterReward& AdBoosterReward() const { return _adBoosterReward; }
    const Game::AdBoosterReward& AdBoosterRewardForPayers() const { return _adBoosterRewardForPayers; }
    const Game::AdInterstitial& AdInterstitial() const { return _adInterstitial; }
    const Game::AdInterstitial& AdInterstitialForPayers() const { return _adInterstitialForPayers; }

    std::string DoubleRewardDescription() const;
    bool AdDoubleRewardEnabled() const;
    int AdDoubleRewardMinLevel() const;
    int AdDoubleRewardTimeout() const;
    bool AdDoubleRewardHasCountInDay() const;
    int AdDoubleRewardCountInDay() const;
    int AdDoubleRewardCountInDayForPayers() const;

    std::string LifeRewardDescription() const;
    double AdEnergyTimeout() const;
    bool AdEnergyRewardHasCountInDay() const;
    int AdEnergyRewardCountInDay() const;
    int AdEnergyRewardCountInDayForPayers() const;

    std::string ChestDescription() const;
    int AdDoubleChestRewardMinLevel() const;
    int AdDoubleChestRewardLevelWithoutAds() const;
    int AdChestIntervalInMinutes() const;
    int AdChestMinimumLevel() const;
    bool AdChestHasCountInDay() const;
    int AdChestCountInDay() const;
    int AdChestCountInDayForPayers() const;

private:
    const LiveOpsAdClient& _client;
    LiveOps::Configs _configs;
    // Held by value as concrete types; the accessors expose them as their base classes.
    NonPayersAdExtraTimeReward _adExtraTimeReward;
    PayersAdExtraTimeReward _adExtraTimeRewardForPayers;
    NonPayersAdBoosterReward _adBoosterReward;
    PayersAdBoosterReward _adBoosterRewardForPayers;
    NonPayersAdInterstitial _adInterstitial;
    PayersAdInterstitial _adInterstitialForPayers;
};

}  // namespace Game
