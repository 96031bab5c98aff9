/*
 * Splits each group of ad settings into a shared base with the getters and two small subclasses,
 * one for payers and one for non-payers, that decide which document is read. Rules hold a base
 * reference and so treat both audiences alike. A view keeps its own copy of the configs and a
 * reference to the client, and has no other state.
 */
#pragma once

#include <string>

#include "ads/mediation/live_ops_ad_documents.h"

namespace Game {

class LiveOpsAdClient;

/// The booster-for-an-ad settings of one audience. Each read resolves the document again; a missing document reads
/// as switched off.
class AdBoosterReward {
public:
    // The configs come by value and are moved in, so the view does not depend on the caller's
    // object. The client is just referenced and must outlive the view.
    AdBoosterReward(const LiveOpsAdClient& client, LiveOps::Configs configs)
        : _client(client), _configs(std::move(configs)) {}
    virtual ~AdBoosterReward() = default;

    // Can be null when the document is missing, so read fields through the getters or test the
    // pointer first.
    virtual const LiveOps::BoosterReward* BoosterReward() const = 0;

    std::string Description() const;
    bool AdBoosterRewardEnabled() const;
    int AdBoosterRewardHardLevelAccess() const;
    int AdBoosterRewardMinLevel() const;
    int AdBoosterRewardFailCount() const;
    int AdBoosterRewardIntervalInLevels() const;
    bool AdBoosterRewardHasCountInDay() const;
    int AdBoosterRewardCountInDay() const;

protected:
    const LiveOpsAdClient& _client;
    LiveOps::Configs _configs;
};

// Inheriting the constructor lets `AdSettings` build both audiences from the same two arguments.
class NonPayersAdBoosterReward final : public AdBoosterReward {
public:
    using AdBoosterReward::AdBoosterReward;
    const LiveOps::BoosterReward* BoosterReward() const override;
};

class PayersAdBoosterReward final : public AdBoosterReward {
public:
    using AdBoosterReward::AdBoosterReward;
    const LiveOps::BoosterReward* BoosterReward() const override;
};

/// The extra-time-for-an-ad settings of one audience.
class AdExtraTimeReward {
public:
    AdExtraTimeReward(const LiveOpsAdClient& client, LiveOps::Configs configs)
        : _client(client), _configs(std::move(configs)) {}
    virtual ~AdExtraTimeReward() = default;

    // The method has the same name as the document type, hence the `LiveOps::` qualifier on the
    // return type.
    virtual const LiveOps::ExtraTimeReward* ExtraTimeReward() const = 0;

    std::string Description() const;
    bool AdExtraTimeRewardEnabled() const;
    double AdExtraTimeTimeout() const;
    int AdExtraTimeFailCount() const;
    int AdExtraTimeMinLevel() const;
    int AdExtraTimeIntervalInLevels() const;
    int AdExtraTimeCountInDay() const;

protected:
    const LiveOpsAdClient& _client;
    LiveOps::Configs _configs;
};

class NonPayersAdExtraTimeReward final : public AdExtraTimeReward {
public:
    using AdExtraTimeReward::AdExtraTimeReward;
    const LiveOps::ExtraTimeReward* ExtraTimeReward() const override;
};

class PayersAdExtraTimeReward final : public AdExtraTimeReward {
public:
    using AdExtraTimeReward::AdExtraTimeReward;
    const LiveOps::ExtraTimeReward* ExtraTimeReward() const override;
};

/// The interstitial settings of one audience.
class AdInterstitial {
public:
    AdInterstitial(const LiveOpsAdClient& client, LiveOps::Configs configs)
        : _client(client), _configs(std::move(configs)) {}
    virtual ~AdInterstitial() = default;

    virtual const LiveOps::Interstitial* Interstitial() const = 0;

    std::string Description() const;
    bool AdInterstitialEnabled() const;
    bool IsAdInterstitialInterval() const;
    int AdInterstitialMinimumLevel() const;
    int AdInterstitialIntervalInLevels() const;
    int AdInterstitialSkipFirstHour() const;
    bool AdInterstitialEachLevelMode() const;
    int AdInterstitialEachLevelModeMinLevel() const;
    bool AdInterstitialEachLevelPassed() const;
    int AdInterstitialEachLevelPassedMinLevel() const;

protected:
    // A reference member also rules out assigning one view to another; a new config needs new
    // views.
    const LiveOpsAdClient& _client;
    LiveOps::Configs _configs;
};

class NonPayersAdInterstitial final : public AdInterstitial {
public:
    using AdInterstitial::AdInterstitial;
    const LiveOps::Interstitial* Interstitial() const override;
};

class PayersAdInterstitial final : public AdInterstitial {
public:
    using AdInterstitial::AdInterstitial;
    const LiveOps::Interstitial* Interstitial() const override;
};

}  // namespace Game
