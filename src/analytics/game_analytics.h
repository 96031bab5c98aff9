#pragma once

#include <exception>
#include <string>

#include "analytics/analytics_enums.h"
#include "content/packs/level_pack_type.h"
#include "content/packs/pack_source.h"
#include "devtools/profiler/profiler_record.h"
#include "engine/data/date_time.h"
#include "engine/data/ordered_map.h"
#include "level/vocabulary/resource_type.h"
#include "shop/buy_item_reason.h"

namespace Engine {
class Json;
}

namespace Game {

// The records of the session, level, challenge, event-level and live-ops events, and the shop's and ads' types, are
// declared by their owners; the operations only pass them on.
class StartSessionEvent;
class EndSessionEvent;
struct ChallengeLevelStartEvent;
struct ChallengeLevelWonEvent;
struct ChallengeLevelLosedEvent;
struct ChallengeLevelQuitEvent;
struct LevelStartEvent;
struct EventLevelStartEvent;
struct LevelWonEvent;
struct LevelCustomWonEvent;
struct EventLevelWonEvent;
struct LevelLosedEvent;
struct LevelCustomLosedEvent;
struct EventLevelLosedEvent;
struct LevelQuitEvent;
struct LevelCustomQuitEvent;
struct EventLevelQuitEvent;
class BalancyPromoButtonEnabledEvent;
class BalancyPromoButtonClickEvent;
class BalancyPromoButtonClickPlayEvent;
class BalancyAbTestStartedEvent;
class BalancyAbTestEndedEvent;
class EconomyMigrationEvent;
struct RevenueEventData;
struct PremiumProduct;
struct AdSignal;
struct AdImpressionData;
struct TrackedEvent;
enum class BuyRequestFailureReason;
enum class ERating;
enum class ERateTrigger;
enum class RateWindowType;
enum class RateState;

/// What the player received, by kind.
using AnalyticsItems = Engine::OrderedMap<EAnalyticsItemType, int>;

/// One operation per kind of game event, in a fixed order. A provider turns each into its service's event, or ignores
/// it, as each of these does by default.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// An event of a kind that its topic declares itself (`AnalyticsEventKind`); a new kind needs no operation here.
    virtual void Track(const TrackedEvent& /*event*/) {}
    virtual void StartSession(const StartSessionEvent& /*e*/) {}
    virtual void EndSession(const EndSessionEvent& /*e*/) {}
    /// Pushes the user properties; no event.
    virtual void UpdateUserProperties(const Engine::Json& /*properties*/) {}
    virtual void DownloadWindowOpened(LevelPackType /*levelPackType*/, const std::string& /*path*/) {}
    virtual void DownloadWindowClosed(const std::string& /*loaded*/, LevelPackType /*levelPackType*/,
                                      const std::string& /*path*/, const std::string& /*error*/) {}
    /// Reaches the providers only for a pack that came over the network.
    virtual void DownloadFinished(double /*time*/, LevelPackType /*levelPackType*/, EPackSource /*source*/,
                                  const std::string& /*path*/, const std::string& /*error*/) {}
    /// Reaches the providers only for a pack that came over the network.
    virtual void DownloadQuit(LevelPackType /*levelPackType*/, double /*time*/, const std::string& /*loaded*/,
                              EPackSource /*source*/, const std::string& /*path*/, const std::string& /*error*/) {}
    virtual void ChallengeLevelStart(const ChallengeLevelStartEvent& /*e*/) {}
    virtual void ChallengeLevelWon(const ChallengeLevelWonEvent& /*e*/) {}
    virtual void ChallengeLevelLosed(const ChallengeLevelLosedEvent& /*e*/) {}
    virtual void ChallengeLevelQuit(const ChallengeLevelQuitEvent& /*e*/) {}
    virtual void LevelStart(const LevelStartEvent& /*e*/) {}
    virtual void ClickBuyButton(const std::string& /*productId*/, const std::string& /*saleName*/,
                                const std::string& /*placement*/) {}
    virtual void EventLevelStart(const EventLevelStartEvent& /*e*/) {}
    /// Only some levels are milestones.
    virtual void DefiniteLevelWon(int /*levelNumber*/) {}
    virtual void LevelWon(const LevelWonEvent& /*e*/) {}
    virtual void LevelAchieved(int /*levelNumber*/) {}
    virtual void LevelCustomWon(const LevelCustomWonEvent& /*e*/) {}
    virtual void EventLevelWon(const EventLevelWonEvent& /*e*/) {}
    virtual void LevelLosed(const LevelLosedEvent& /*e*/) {}
    virtual void LevelCustomLosed(const LevelCustomLosedEvent& /*e*/) {}
    virtual void EventLevelLosed(const EventLevelLosedEvent& /*e*/) {}
    virtual void LevelQuit(const LevelQuitEvent& /*e*/) {}
    virtual void LevelCustomQuit(const LevelCustomQuitEvent& /*e*/) {}
    virtual void EventLevelQuit(const EventLevelQuitEvent& /*e*/) {}
    virtual void LevelDeadlockDetected(int /*levelNumber*/, EResourceType /*resourceType*/) {}
    virtual void FirstInteractionLoaded() {}
    virtual void FirstInteractionLevelStarted() {}
    virtual void PushNotificationClick(const std::string& /*notificationId*/) {}
    virtual void PushNotificationPlanned(const std::string& /*notificationId*/) {}
    virtual void InAppPurchaseReceived(const PremiumProduct& /*product*/, const std::string& /*saleName*/) {}
    virtual void FirstPurchase() {}
    virtual void AdException(EAdPlacement /*placement*/, int /*exceptionId*/, const std::string& /*reason*/) {}
    virtual void ItemPurchase(EAnalyticsItemType /*itemType*/, int /*count*/, float /*price*/) {}
    virtual void ItemForFree(EAnalyticsItemType /*itemType*/, int /*count*/, EBuyItemReason /*reason*/) {}
    virtual void SupportButtonClick(int /*level*/) {}
    virtual void PrivacyButtonClick() {}
    virtual void SetCrashlyticsCustomKey(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void LogException(const std::exception& /*ex*/) {}
    virtual void LogRevenue(const RevenueEventData& /*revenueEventData*/) {}
    virtual void SaleEnabled(const std::string& /*name*/, const std::string& /*productId*/) {}
    virtual void SavesConflict(const std::string& /*channel*/) {}
    /// Milliseconds by zone.
    virtual void TimeProfiler(const std::string& /*profileName*/, const ProfilerTimes& /*records*/) {}
    /// One event a zone.
    virtual void LevelPerformance(const ProfilerRecords& /*records*/) {}
    virtual void NoLifes() {}
    virtual void UserReturnedRolling(int /*i*/) {}
    virtual void UserReturned(int /*day*/) {}
    virtual void RateV3(ERating /*rating*/) {}
    virtual void RateV4(ERating /*rating*/, ERateTrigger /*trigger*/, int /*stars*/) {}
    virtual void RateV5(RateWindowType /*windowType*/, RateState /*state*/, int /*stars*/) {}
    virtual void RateGP() {}
    virtual void DailyRewardReceived(int /*day*/, const AnalyticsItems& /*itemsAdded*/) {}
    virtual void UpdateRequired(const std::string& /*version*/) {}
    virtual void ResourceChestRewardReceived(const AnalyticsItems& /*itemsAdded*/) {}
    virtual void WinStarChestRewardReceived(const AnalyticsItems& /*itemsAdded*/) {}
    virtual void AdRewardedVideoWatched(const AdSignal& /*adSignal*/, int /*count*/) {}
    /// The impression record may be absent.
    virtual void AdInterstitialWatched(EAdType /*adType*/, EAdPlacement /*adPlacement*/,
                                       const AdImpressionData* /*impressionData*/) {}
    virtual void InAppError(BuyRequestFailureReason /*buyRequestFailureReason*/) {}
    virtual void SaleChestClick(const std::string& /*name*/, const std::string& /*productId*/) {}
    virtual void CreateTeam(const std::string& /*teamName*/, bool /*isOpen*/, int /*minLevel*/) {}
    virtual void JoinTeam(const std::string& /*teamName*/, const std::string& /*teamId*/) {}
    virtual void LeaveTeam(const std::string& /*teamName*/, const std::string& /*teamId*/) {}
    virtual void TeamLeaderChanged(const std::string& /*teamName*/, const std::string& /*newLeaderName*/,
                                   EChangeOwnerReason /*changeOwnerResult*/) {}
    virtual void TeamPlayerKicked(const std::string& /*teamName*/, const std::string& /*kickedName*/) {}
    virtual void RequestTeamHelp() {}
    virtual void SendTeamHelp(int /*currencyAdded*/) {}
    virtual void FBConnection(EFBConnectionResult /*result*/, int /*currencyAdded*/) {}
    virtual void ConfigUpdated(const std::string& /*previousVersion*/, const std::string& /*version*/,
                               const std::string& /*name*/) {}
    virtual void UpdateGame(int /*currencyAdded*/) {}
    virtual void ChallengeChestRewardReceived(const AnalyticsItems& /*itemsAdded*/) {}
    virtual void LevelChestRewardReceived(const AnalyticsItems& /*itemsAdded*/) {}
    virtual void AdBoosterChestRewardReceived(const AnalyticsItems& /*itemsAdded*/) {}
    virtual void EventChestRewardReceived(const AnalyticsItems& /*itemsAdded*/, int /*proofAdded*/,
                                          const std::string& /*eventId*/, const std::string& /*eventType*/) {}
    virtual void LetterOpened(const std::string& /*mailId*/, const AnalyticsItems& /*itemsAdded*/) {}
    virtual void GuiltyWindow(const std::string& /*choice*/) {}
    virtual void EventStarted(const std::string& /*eventId*/, const Engine::DateTime& /*date*/,
                              const std::string& /*eventType*/) {}
    virtual void EventWon(const std::string& /*eventId*/, const std::string& /*eventType*/, int /*eventAttempt*/,
                          const AnalyticsItems& /*itemsAdded*/) {}
    virtual void EventLosed(const std::string& /*eventId*/, float /*closeness*/, const std::string& /*eventType*/,
                            int /*eventAttempt*/, const Engine::DateTime& /*startDate*/, int /*maxEventLevel*/) {}
    virtual void SaveConnection(const std::string& /*apiName*/) {}
    virtual void SaveDisconnection(const std::string& /*apiName*/) {}
    virtual void SurveyWindowOpened(bool /*result*/) {}
    virtual void RecommendedBoostWindow(ERecommendedBoostStatus /*status*/) {}
    virtual void ExceptionOccured(const std::string& /*type*/, const std::string& /*condition*/,
                                  const std::string& /*stacktrace*/, const std::string& /*hash*/) {}
    virtual void LowOnCoins(int /*level*/, int /*count*/) {}
    virtual void RestorePurchases(bool /*restored*/) {}
    virtual void BalancyPromoButtonEnabled(const BalancyPromoButtonEnabledEvent& /*e*/) {}
    virtual void BalancyPromoButtonClick(const BalancyPromoButtonClickEvent& /*e*/) {}
    virtual void BalancyPromoButtonClickPlay(const BalancyPromoButtonClickPlayEvent& /*e*/) {}
    virtual void BalancyAbTestStarted(const BalancyAbTestStartedEvent& /*e*/) {}
    virtual void BalancyAbTestEnded(const BalancyAbTestEndedEvent& /*e*/) {}
    virtual void EconomyMigration(const EconomyMigrationEvent& /*e*/) {}
    virtual void NoAdsOffer(ENoAdsOfferStatus /*status*/) {}
};

/// How the game reports its events: to every provider in turn.
class IGameAnalyticsGroup : public IGameAnalytics {};

}  // namespace Game
