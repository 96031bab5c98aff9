#pragma once

#include "analytics/providers/generic/generic_analytics_system.h"

namespace Services {
class IFacebookAppEvents;
}

namespace Game {

class SignInPlatforms;

/// The social platform's app events: the generic events less those of common levels, purchases, ads, teams and
/// several windows, with only the milestones of levels 15 and 30. Nothing leaves while the platform's kit is not
/// ready; what comes before is dropped.
class FacebookAnalyticsSystem final : public GenericAnalyticsSystem {
public:
    // Dropped
    void Track(const TrackedEvent& event) override;
    void LevelStart(const LevelStartEvent& /*e*/) override {}
    void LevelWon(const LevelWonEvent& /*e*/) override {}
    void LevelLosed(const LevelLosedEvent& /*e*/) override {}
    void LevelQuit(const LevelQuitEvent& /*e*/) override {}
    void LevelDeadlockDetected(int /*levelNumber*/, EResourceType /*resourceType*/) override {}
    void FirstInteractionLoaded() override {}
    void PushNotificationClick(const std::string& /*notificationId*/) override {}
    void PushNotificationPlanned(const std::string& /*notificationId*/) override {}
    void ItemPurchase(EAnalyticsItemType /*itemType*/, int /*count*/, float /*price*/) override {}
    void PrivacyButtonClick() override {}
    void SupportButtonClick(int /*level*/) override {}
    void ItemForFree(EAnalyticsItemType /*itemType*/, int /*count*/, EBuyItemReason /*reason*/) override {}
    void NoLifes() override {}
    void DailyRewardReceived(int /*day*/, const AnalyticsItems& /*itemsAdded*/) override {}
    void InAppPurchaseReceived(const PremiumProduct& /*product*/, const std::string& /*saleName*/) override {}
    void AdException(EAdPlacement /*placement*/, int /*exceptionId*/, const std::string& /*reason*/) override {}
    void FirstPurchase() override {}
    void AdRewardedVideoWatched(const AdSignal& /*adSignal*/, int /*count*/) override {}
    void AdInterstitialWatched(EAdType /*adType*/, EAdPlacement /*adPlacement*/,
                               const AdImpressionData* /*impressionData*/) override {}
    void InAppError(BuyRequestFailureReason /*buyRequestFailureReason*/) override {}
    void SaleChestClick(const std::string& /*name*/, const std::string& /*productId*/) override {}
    void CreateTeam(const std::string& /*teamName*/, bool /*isOpen*/, int /*minLevel*/) override {}
    void JoinTeam(const std::string& /*teamName*/, const std::string& /*teamId*/) override {}
    void LeaveTeam(const std::string& /*teamName*/, const std::string& /*teamId*/) override {}
    void RequestTeamHelp() override {}
    void SendTeamHelp(int /*currencyAdded*/) override {}
    void FBConnection(EFBConnectionResult /*result*/, int /*currencyAdded*/) override {}
    void TeamLeaderChanged(const std::string& /*teamName*/, const std::string& /*newLeaderName*/,
                           EChangeOwnerReason /*changeOwnerResult*/) override {}
    void TeamPlayerKicked(const std::string& /*teamName*/, const std::string& /*kickedName*/) override {}
    void BalancyPromoButtonEnabled(const BalancyPromoButtonEnabledEvent& /*e*/) override {}
    void BalancyPromoButtonClick(const BalancyPromoButtonClickEvent& /*e*/) override {}
    void BalancyPromoButtonClickPlay(const BalancyPromoButtonClickPlayEvent& /*e*/) override {}

    /// Levels 15 and 30 only.
    void DefiniteLevelWon(int levelNumber) override;

protected:
    void LogEventInternal(const std::string& eventName, const Engine::Json* parameters) override;

private:
    /// Without the sign-ins, as in a project of only some installers, the kit is never ready.
    InjectOptional<SignInPlatforms> _signInPlatforms;
    Inject<Services::IFacebookAppEvents> _appEvents;
};

}  // namespace Game
