#pragma once

#include "analytics/i_apps_flyer_analytics_system.h"
#include "analytics/providers/generic/generic_analytics_system.h"

namespace Services {
class IAppsFlyerSdk;
}

namespace Game {

class AppsFlyerTrackerCallbacks;

/// The attribution service's share of the catalogue: the generic events less those of levels, purchases, ads, teams
/// and several windows, with milestones of levels and rewarded videos of their own, one "revenue_10cents" for every
/// tenth of a dollar the player brought, the purchases with the store's signature, and the install's referrer at the
/// first start. Everything but the purchase report and the referrer passes the country-tier cut-off.
class AppsFlyerAnalyticsSystem : public GenericAnalyticsSystem, public IAppsFlyerAnalyticsSystem {
public:
    /// `publicKey` is the store's key of the app, sent with every purchase.
    explicit AppsFlyerAnalyticsSystem(std::string publicKey) : _publicKey(std::move(publicKey)) {}

    // Dropped
    void Track(const TrackedEvent& event) override;
    void LevelStart(const LevelStartEvent& /*e*/) override {}
    void LevelWon(const LevelWonEvent& /*e*/) override {}
    void LevelLosed(const LevelLosedEvent& /*e*/) override {}
    void LevelQuit(const LevelQuitEvent& /*e*/) override {}
    void ChallengeLevelStart(const ChallengeLevelStartEvent& /*e*/) override {}
    void ChallengeLevelWon(const ChallengeLevelWonEvent& /*e*/) override {}
    void ChallengeLevelLosed(const ChallengeLevelLosedEvent& /*e*/) override {}
    void ChallengeLevelQuit(const ChallengeLevelQuitEvent& /*e*/) override {}
    void LevelDeadlockDetected(int /*levelNumber*/, EResourceType /*resourceType*/) override {}
    void PushNotificationClick(const std::string& /*notificationId*/) override {}
    void PushNotificationPlanned(const std::string& /*notificationId*/) override {}
    void ItemPurchase(EAnalyticsItemType /*itemType*/, int /*count*/, float /*price*/) override {}
    void InAppPurchaseReceived(const PremiumProduct& /*product*/, const std::string& /*saleName*/) override {}
    void AdException(EAdPlacement /*placement*/, int /*exceptionId*/, const std::string& /*reason*/) override {}
    void PrivacyButtonClick() override {}
    void SupportButtonClick(int /*level*/) override {}
    void ItemForFree(EAnalyticsItemType /*itemType*/, int /*count*/, EBuyItemReason /*reason*/) override {}
    void NoLifes() override {}
    void RateV3(ERating /*rating*/) override {}
    void DailyRewardReceived(int /*day*/, const AnalyticsItems& /*itemsAdded*/) override {}
    void InAppError(BuyRequestFailureReason /*buyRequestFailureReason*/) override {}
    void SaleChestClick(const std::string& /*name*/, const std::string& /*productId*/) override {}
    void CreateTeam(const std::string& /*teamName*/, bool /*isOpen*/, int /*minLevel*/) override {}
    void JoinTeam(const std::string& /*teamName*/, const std::string& /*teamId*/) override {}
    void LeaveTeam(const std::string& /*teamName*/, const std::string& /*teamId*/) override {}
    void RequestTeamHelp() override {}
    void SendTeamHelp(int /*currencyAdded*/) override {}
    void FBConnection(EFBConnectionResult /*result*/, int /*currencyAdded*/) override {}
    void SaveConnection(const std::string& /*apiName*/) override {}
    void SaveDisconnection(const std::string& /*apiName*/) override {}
    void SurveyWindowOpened(bool /*result*/) override {}
    void TeamLeaderChanged(const std::string& /*teamName*/, const std::string& /*newLeaderName*/,
                           EChangeOwnerReason /*changeOwnerResult*/) override {}
    void TeamPlayerKicked(const std::string& /*teamName*/, const std::string& /*kickedName*/) override {}
    void BalancyPromoButtonEnabled(const BalancyPromoButtonEnabledEvent& /*e*/) override {}
    void BalancyPromoButtonClick(const BalancyPromoButtonClickEvent& /*e*/) override {}
    void BalancyPromoButtonClickPlay(const BalancyPromoButtonClickPlayEvent& /*e*/) override {}

    // Shaped here
    /// Levels 1, 5, 10, 15, 20, 25, 30, 45 and every multiple of 30.
    void DefiniteLevelWon(int levelNumber) override;
    void LevelAchieved(int levelNumber) override;
    /// `count` is the player's running number of rewarded videos.
    void AdRewardedVideoWatched(const AdSignal& adSignal, int count) override;
    void AdInterstitialWatched(EAdType adType, EAdPlacement adPlacement,
                               const AdImpressionData* impressionData) override;
    /// Asks for the install's referrer; no event.
    void FirstInteractionLoaded() override;
    /// The purchase report, past the cut-off.
    void LogRevenue(const RevenueEventData& revenueEventData) override;
    void TrySendAfRevenue10Cents() override;
    std::string GetAppsFlyerId() const override;

    using GenericAnalyticsSystem::LogEvent;
    void LogEvent(const std::string& eventName, const Engine::Json& parameters) override {
        GenericAnalyticsSystem::LogEvent(eventName, parameters);
    }

protected:
    /// Every value as its text; no map becomes an empty one.
    void LogEventInternal(const std::string& eventName, const Engine::Json* parameters) override;

private:
    std::string _publicKey;

    InjectOptional<AppsFlyerTrackerCallbacks> _trackerCallbacks;
    InjectOptional<Services::IAppsFlyerSdk> _appsFlyer;
};

}  // namespace Game
