#pragma once

#include <span>
#include <string>
#include <string_view>

#include "analytics/country_tier.h"
#include "analytics/game_analytics.h"
#include "core/prelude.h"
#include "engine/container/inject.h"
#include "engine/data/json.h"

namespace Tvn {
class IAnalyticsEvent;
}

namespace Game {

class AnalyticsGlobalContext;
class ISaveManager;
class ISaveStorage;
class RemoteSettingsManager;

/// The shaping that four providers share: every operation becomes its event name and property table, which pass the
/// country-tier cut-off and then go to the provider's service through `LogEventInternal`. A provider overrides single
/// operations to drop them or to send something of its own, and sends what it builds itself through `LogEvent`, so
/// that the cut-off holds for it too.
///
/// A property table is a JSON object in the order of its keys; an event without properties has none (null).
class GenericAnalyticsSystem : public Service, public IGameAnalytics {
public:
    void Track(const TrackedEvent& event) override;
    void StartSession(const StartSessionEvent& e) override;
    void EndSession(const EndSessionEvent& e) override;
    void DownloadWindowOpened(LevelPackType levelPackType, const std::string& path) override;
    void DownloadWindowClosed(const std::string& loaded, LevelPackType levelPackType, const std::string& path,
                              const std::string& error) override;
    void DownloadFinished(double time, LevelPackType levelPackType, EPackSource source, const std::string& path,
                          const std::string& error) override;
    void DownloadQuit(LevelPackType levelPackType, double time, const std::string& loaded, EPackSource source,
                      const std::string& path, const std::string& error) override;
    void ChallengeLevelStart(const ChallengeLevelStartEvent& e) override;
    void ChallengeLevelWon(const ChallengeLevelWonEvent& e) override;
    void ChallengeLevelLosed(const ChallengeLevelLosedEvent& e) override;
    void ChallengeLevelQuit(const ChallengeLevelQuitEvent& e) override;
    void LevelStart(const LevelStartEvent& e) override;
    void ClickBuyButton(const std::string& productId, const std::string& saleName,
                        const std::string& placement) override;
    void EventLevelStart(const EventLevelStartEvent& e) override;
    /// Only levels 1, 5, 10, 15, 20, 25 and 30.
    void DefiniteLevelWon(int levelNumber) override;
    void LevelWon(const LevelWonEvent& e) override;
    void LevelCustomWon(const LevelCustomWonEvent& e) override;
    void EventLevelWon(const EventLevelWonEvent& e) override;
    void LevelLosed(const LevelLosedEvent& e) override;
    void LevelCustomLosed(const LevelCustomLosedEvent& e) override;
    void EventLevelLosed(const EventLevelLosedEvent& e) override;
    void LevelQuit(const LevelQuitEvent& e) override;
    void LevelCustomQuit(const LevelCustomQuitEvent& e) override;
    void EventLevelQuit(const EventLevelQuitEvent& e) override;
    void LevelDeadlockDetected(int levelNumber, EResourceType resourceType) override;
    void FirstInteractionLoaded() override;
    void FirstInteractionLevelStarted() override;
    void PushNotificationClick(const std::string& notificationId) override;
    void PushNotificationPlanned(const std::string& notificationId) override;
    void InAppPurchaseReceived(const PremiumProduct& product, const std::string& saleName) override;
    void FirstPurchase() override;
    void AdException(EAdPlacement placement, int exceptionId, const std::string& reason) override;
    void ItemPurchase(EAnalyticsItemType itemType, int count, float price) override;
    void ItemForFree(EAnalyticsItemType itemType, int count, EBuyItemReason reason) override;
    void SupportButtonClick(int level) override;
    void PrivacyButtonClick() override;
    void SavesConflict(const std::string& channel) override;
    void TimeProfiler(const std::string& profileName, const ProfilerTimes& records) final;
    void LevelPerformance(const ProfilerRecords& records) override;
    void NoLifes() override;
    void UserReturnedRolling(int i) override;
    void UserReturned(int day) override;
    void RateV3(ERating rating) override;
    void RateV4(ERating rating, ERateTrigger trigger, int stars) override;
    void RateV5(RateWindowType windowType, RateState state, int stars) final;
    void RateGP() override;
    void DailyRewardReceived(int day, const AnalyticsItems& itemsAdded) override;
    void UpdateRequired(const std::string& version) override;
    void ResourceChestRewardReceived(const AnalyticsItems& itemsAdded) override;
    void WinStarChestRewardReceived(const AnalyticsItems& itemsAdded) override;
    void AdRewardedVideoWatched(const AdSignal& adSignal, int count) override;
    void AdInterstitialWatched(EAdType adType, EAdPlacement adPlacement,
                               const AdImpressionData* impressionData) override;
    void InAppError(BuyRequestFailureReason buyRequestFailureReason) override;
    void SaleChestClick(const std::string& name, const std::string& productId) override;
    void CreateTeam(const std::string& teamName, bool isOpen, int minLevel) override;
    void JoinTeam(const std::string& teamName, const std::string& teamId) override;
    void LeaveTeam(const std::string& teamName, const std::string& teamId) override;
    void TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                           EChangeOwnerReason changeOwnerResult) override;
    void TeamPlayerKicked(const std::string& teamName, const std::string& kickedName) override;
    void RequestTeamHelp() override;
    void SendTeamHelp(int currencyAdded) override;
    void FBConnection(EFBConnectionResult result, int currencyAdded) override;
    void ConfigUpdated(const std::string& previousVersion, const std::string& version,
                       const std::string& name) override;
    void UpdateGame(int currencyAdded) override;
    void ChallengeChestRewardReceived(const AnalyticsItems& itemsAdded) override;
    void LevelChestRewardReceived(const AnalyticsItems& itemsAdded) override;
    void AdBoosterChestRewardReceived(const AnalyticsItems& itemsAdded) override;
    void EventChestRewardReceived(const AnalyticsItems& itemsAdded, int proofAdded, const std::string& eventId,
                                  const std::string& eventType) override;
    void LetterOpened(const std::string& mailId, const AnalyticsItems& itemsAdded) override;
    void GuiltyWindow(const std::string& choice) override;
    void EventStarted(const std::string& eventId, const Engine::DateTime& date, const std::string& eventType) override;
    void EventWon(const std::string& eventId, const std::string& eventType, int eventAttempt,
                  const AnalyticsItems& itemsAdded) override;
    void EventLosed(const std::string& eventId, float closeness, const std::string& eventType, int eventAttempt,
                    const Engine::DateTime& startDate, int maxEventLevel) override;
    void SaveConnection(const std::string& apiName) override;
    void SaveDisconnection(const std::string& apiName) override;
    void SurveyWindowOpened(bool result) override;
    void RecommendedBoostWindow(ERecommendedBoostStatus status) override;
    void LowOnCoins(int level, int count) override;
    void RestorePurchases(bool restored) override;
    void BalancyPromoButtonEnabled(const BalancyPromoButtonEnabledEvent& e) override;
    void BalancyPromoButtonClick(const BalancyPromoButtonClickEvent& e) override;
    void BalancyPromoButtonClickPlay(const BalancyPromoButtonClickPlayEvent& e) override;
    void BalancyAbTestStarted(const BalancyAbTestStartedEvent& e) override;
    void BalancyAbTestEnded(const BalancyAbTestEndedEvent& e) override;
    void EconomyMigration(const EconomyMigrationEvent& e) final;
    void NoAdsOffer(ENoAdsOfferStatus status) final;

    /// Sends the event when the cut-off lets it through, and drops it without a trace otherwise.
    virtual void LogEvent(const std::string& eventName, const Engine::Json* parameters);
    /// Null stands for no properties.
    void LogEvent(const std::string& eventName, const Engine::Json& parameters) {
        LogEvent(eventName, parameters.IsNull() ? nullptr : &parameters);
    }

    /// The cut-off is lifted for every event: by the remote switch, a first-tier location or a paying player. Asked
    /// anew for each event.
    bool IsCutoffAnalyticDisable() const;

protected:
    /// Where an event leaves for the provider's service; nothing else sends.
    virtual void LogEventInternal(const std::string& eventName, const Engine::Json* parameters) = 0;

    /// An event of a declared kind, unless its kind is one of `dropped`.
    void TrackUnless(const TrackedEvent& event, std::span<const std::string_view> dropped);

    /// None in a project without the save.
    ISaveStorage* ActiveSave() const;

    /// The players of the lower tiers still report sessions, ad views and purchases.
    bool IsLetThrough(const std::string& eventName) const;

private:
    ECountryTier AnalyticsTier() const;
    /// A record goes as it was made: its own name and table, without a copy.
    void LogRecord(const Tvn::IAnalyticsEvent& record);
    void LogItemsAdded(const std::string& eventName, const AnalyticsItems& itemsAdded);

    // A project of only some installers, as a test builds, may lack the last two: no save has paid, and no patch
    // lifted the cut-off.
    Inject<AnalyticsGlobalContext> _analyticsGlobalContext;
    InjectOptional<ISaveManager> _saveManager;
    InjectOptional<RemoteSettingsManager> _remoteSettingsManager;
};

}  // namespace Game
