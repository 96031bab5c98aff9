/*
 * Fans game events out to the analytics providers: one call on the group becomes one call of the
 * same-named method on each provider. Each method passes a pointer to its IGameAnalytics
 * counterpart to ForEach, along with its arguments, which travel by const reference, so the group
 * makes no copies of them. The calls run one after another before the method returns, and the
 * group stores nothing, so with no providers bound an event simply goes nowhere. The only
 * filtering is in the two download outcome methods, which drop packs that did not come from the
 * network.
 */
#include "analytics/game_analytics_group.h"

#include "analytics/analytics_event_kind.h"
#include "engine/data/json.h"

namespace Game {

void GameAnalyticsGroup::Track(const TrackedEvent& event) {
    // ForEach deduces the method's type from this pointer, so the name must stand for a single
    // method of IGameAnalytics. A second overload there would stop the deduction, and the call
    // would then need a cast to pick one.
    ForEach(&IGameAnalytics::Track, event);
}

// AnalyticsSessionBeginHandler calls this only after network time has arrived, so other events of
// the same run can reach the providers before it.
void GameAnalyticsGroup::StartSession(const StartSessionEvent& e) {
    ForEach(&IGameAnalytics::StartSession, e);
}

// AnalyticsSessionBeginHandler sends the end of a session from the next launch, using the exit
// time kept in the save. The event therefore belongs to the previous run and comes ahead of the
// new run's StartSession.
void GameAnalyticsGroup::EndSession(const EndSessionEvent& e) {
    ForEach(&IGameAnalytics::EndSession, e);
}

void GameAnalyticsGroup::UpdateUserProperties(const Engine::Json& properties) {
    ForEach(&IGameAnalytics::UpdateUserProperties, properties);
}

// There is no pack source among the arguments, so the network filter of DownloadFinished and
// DownloadQuit cannot apply here. Window counts may therefore exceed the count of download
// outcomes.
void GameAnalyticsGroup::DownloadWindowOpened(LevelPackType levelPackType, const std::string& path) {
    ForEach(&IGameAnalytics::DownloadWindowOpened, levelPackType, path);
}

void GameAnalyticsGroup::DownloadWindowClosed(const std::string& loaded, LevelPackType levelPackType,
                                              const std::string& path, const std::string& error) {
    // Three of these four arguments are strings, so swapping `loaded`, `path` or `error` would
    // still compile and would only show up as wrong data at the providers.
    ForEach(&IGameAnalytics::DownloadWindowClosed, loaded, levelPackType, path, error);
}

void GameAnalyticsGroup::DownloadFinished(double time, LevelPackType levelPackType, EPackSource source,
                                          const std::string& path, const std::string& error) {
    // A pack from any other source, such as one already at hand, ends here without a report, and
    // the caller gets no sign of it. Providers can thus take each DownloadFinished they receive as
    // a real network transfer.
    if (source == EPackSource::Network) {
        ForEach(&IGameAnalytics::DownloadFinished, time, levelPackType, source, path, error);
    }
}

// The pack type comes before the time here, the reverse of DownloadFinished, so an argument list
// cannot be copied from one to the other.
void GameAnalyticsGroup::DownloadQuit(LevelPackType levelPackType, double time, const std::string& loaded,
                                      EPackSource source, const std::string& path, const std::string& error) {
    // The same condition as in DownloadFinished. The two must stay alike, or the share of
    // downloads that were quit would be computed over different sets of packs.
    if (source == EPackSource::Network) {
        ForEach(&IGameAnalytics::DownloadQuit, levelPackType, time, loaded, source, path, error);
    }
}

void GameAnalyticsGroup::ChallengeLevelStart(const ChallengeLevelStartEvent& e) {
    ForEach(&IGameAnalytics::ChallengeLevelStart, e);
}

void GameAnalyticsGroup::ChallengeLevelWon(const ChallengeLevelWonEvent& e) {
    ForEach(&IGameAnalytics::ChallengeLevelWon, e);
}

void GameAnalyticsGroup::ChallengeLevelLosed(const ChallengeLevelLosedEvent& e) {
    ForEach(&IGameAnalytics::ChallengeLevelLosed, e);
}

void GameAnalyticsGroup::ChallengeLevelQuit(const ChallengeLevelQuitEvent& e) {
    ForEach(&IGameAnalytics::ChallengeLevelQuit, e);
}

void GameAnalyticsGroup::LevelStart(const LevelStartEvent& e) {
    ForEach(&IGameAnalytics::LevelStart, e);
}

// The product id comes first and the sale name second, while SaleEnabled and SaleChestClick take
// the name first. All are strings, so the compiler does not notice a mix-up.
void GameAnalyticsGroup::ClickBuyButton(const std::string& productId, const std::string& saleName,
                                        const std::string& placement) {
    ForEach(&IGameAnalytics::ClickBuyButton, productId, saleName, placement);
}

void GameAnalyticsGroup::EventLevelStart(const EventLevelStartEvent& e) {
    ForEach(&IGameAnalytics::EventLevelStart, e);
}

// The group derives no event from another: a call to this method does not lead it to send LevelWon
// or LevelAchieved, nor the other way round. A caller that wants several of them makes several
// calls.
void GameAnalyticsGroup::DefiniteLevelWon(int levelNumber) {
    ForEach(&IGameAnalytics::DefiniteLevelWon, levelNumber);
}

void GameAnalyticsGroup::LevelWon(const LevelWonEvent& e) {
    ForEach(&IGameAnalytics::LevelWon, e);
}

void GameAnalyticsGroup::LevelAchieved(int levelNumber) {
    ForEach(&IGameAnalytics::LevelAchieved, levelNumber);
}

void GameAnalyticsGroup::LevelCustomWon(const LevelCustomWonEvent& e) {
    ForEach(&IGameAnalytics::LevelCustomWon, e);
}

void GameAnalyticsGroup::EventLevelWon(const EventLevelWonEvent& e) {
    ForEach(&IGameAnalytics::EventLevelWon, e);
}

void GameAnalyticsGroup::LevelLosed(const LevelLosedEvent& e) {
    ForEach(&IGameAnalytics::LevelLosed, e);
}

void GameAnalyticsGroup::LevelCustomLosed(const LevelCustomLosedEvent& e) {
    ForEach(&IGameAnalytics::LevelCustomLosed, e);
}

void GameAnalyticsGroup::EventLevelLosed(const EventLevelLosedEvent& e) {
    ForEach(&IGameAnalytics::EventLevelLosed, e);
}

void GameAnalyticsGroup::LevelQuit(const LevelQuitEvent& e) {
    ForEach(&IGameAnalytics::LevelQuit, e);
}

void GameAnalyticsGroup::LevelCustomQuit(const LevelCustomQuitEvent& e) {
    ForEach(&IGameAnalytics::LevelCustomQuit, e);
}

void GameAnalyticsGroup::EventLevelQuit(const EventLevelQuitEvent& e) {
    ForEach(&IGameAnalytics::EventLevelQuit, e);
}

void GameAnalyticsGroup::LevelDeadlockDetected(int levelNumber, EResourceType resourceType) {
    ForEach(&IGameAnalytics::LevelDeadlockDetected, levelNumber, resourceType);
}

// With no arguments the parameter pack is empty, and ForEach calls each provider's method with an
// empty list. The other events without data work the same way.
void GameAnalyticsGroup::FirstInteractionLoaded() {
    ForEach(&IGameAnalytics::FirstInteractionLoaded);
}

void GameAnalyticsGroup::FirstInteractionLevelStarted() {
    ForEach(&IGameAnalytics::FirstInteractionLevelStarted);
}

void GameAnalyticsGroup::PushNotificationClick(const std::string& notificationId) {
    ForEach(&IGameAnalytics::PushNotificationClick, notificationId);
}

// The session handler passes the planned notifications here exactly as the save holds them, after
// StartSession and only when that text is not empty.
void GameAnalyticsGroup::PushNotificationPlanned(const std::string& notificationId) {
    ForEach(&IGameAnalytics::PushNotificationPlanned, notificationId);
}

void GameAnalyticsGroup::InAppPurchaseReceived(const PremiumProduct& product, const std::string& saleName) {
    ForEach(&IGameAnalytics::InAppPurchaseReceived, product, saleName);
}

void GameAnalyticsGroup::FirstPurchase() {
    ForEach(&IGameAnalytics::FirstPurchase);
}

void GameAnalyticsGroup::AdException(EAdPlacement placement, int exceptionId, const std::string& reason) {
    ForEach(&IGameAnalytics::AdException, placement, exceptionId, reason);
}

void GameAnalyticsGroup::ItemPurchase(EAnalyticsItemType itemType, int count, float price) {
    // Count and price convert into each other silently, so their order matters. Swapped, 3 items
    // at 0.99 would reach a provider as 0 items at a price of 3.
    ForEach(&IGameAnalytics::ItemPurchase, itemType, count, price);
}

void GameAnalyticsGroup::ItemForFree(EAnalyticsItemType itemType, int count, EBuyItemReason reason) {
    ForEach(&IGameAnalytics::ItemForFree, itemType, count, reason);
}

void GameAnalyticsGroup::SupportButtonClick(int level) {
    ForEach(&IGameAnalytics::SupportButtonClick, level);
}

void GameAnalyticsGroup::PrivacyButtonClick() {
    ForEach(&IGameAnalytics::PrivacyButtonClick);
}

void GameAnalyticsGroup::SetCrashlyticsCustomKey(const std::string& key, const std::string& value) {
    ForEach(&IGameAnalytics::SetCrashlyticsCustomKey, key, value);
}

void GameAnalyticsGroup::LogException(const std::exception& ex) {
    // The exception stays a reference all the way through ForEach, so it keeps its dynamic type
    // and what() gives the original message. Passing it by value would slice it down to
    // std::exception.
    ForEach(&IGameAnalytics::LogException, ex);
}

void GameAnalyticsGroup::LogRevenue(const RevenueEventData& revenueEventData) {
    // The group does no summing or deduplication, so a revenue event passed twice is handed to the
    // providers twice.
    ForEach(&IGameAnalytics::LogRevenue, revenueEventData);
}

void GameAnalyticsGroup::SaleEnabled(const std::string& name, const std::string& productId) {
    ForEach(&IGameAnalytics::SaleEnabled, name, productId);
}

void GameAnalyticsGroup::SavesConflict(const std::string& channel) {
    ForEach(&IGameAnalytics::SavesConflict, channel);
}

void GameAnalyticsGroup::TimeProfiler(const std::string& profileName, const ProfilerTimes& records) {
    // Providers read the caller's own records during this call. The records must stay unchanged
    // until it returns.
    ForEach(&IGameAnalytics::TimeProfiler, profileName, records);
}

void GameAnalyticsGroup::LevelPerformance(const ProfilerRecords& records) {
    ForEach(&IGameAnalytics::LevelPerformance, records);
}

void GameAnalyticsGroup::NoLifes() {
    ForEach(&IGameAnalytics::NoLifes);
}

void GameAnalyticsGroup::UserReturnedRolling(int i) {
    // The retention handler sends this only with 1, and only on the day right after the first run,
    // while UserReturned carries the classic days.
    ForEach(&IGameAnalytics::UserReturnedRolling, i);
}

void GameAnalyticsGroup::UserReturned(int day) {
    // One launch can lead to several calls, since the retention handler catches up on classic days
    // that passed unreported. A first return on day 8 gives 1, 3 and 7.
    ForEach(&IGameAnalytics::UserReturned, day);
}

void GameAnalyticsGroup::RateV3(ERating rating) {
    ForEach(&IGameAnalytics::RateV3, rating);
}

void GameAnalyticsGroup::RateV4(ERating rating, ERateTrigger trigger, int stars) {
    // The rating calls are separate events with their own argument types, and one version does not
    // fall back on another, so a caller chooses the version that fits its window.
    ForEach(&IGameAnalytics::RateV4, rating, trigger, stars);
}

void GameAnalyticsGroup::RateV5(RateWindowType windowType, RateState state, int stars) {
    ForEach(&IGameAnalytics::RateV5, windowType, state, stars);
}

void GameAnalyticsGroup::RateGP() {
    ForEach(&IGameAnalytics::RateGP);
}

void GameAnalyticsGroup::DailyRewardReceived(int day, const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::DailyRewardReceived, day, itemsAdded);
}

void GameAnalyticsGroup::UpdateRequired(const std::string& version) {
    ForEach(&IGameAnalytics::UpdateRequired, version);
}

void GameAnalyticsGroup::ResourceChestRewardReceived(const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::ResourceChestRewardReceived, itemsAdded);
}

void GameAnalyticsGroup::WinStarChestRewardReceived(const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::WinStarChestRewardReceived, itemsAdded);
}

void GameAnalyticsGroup::AdRewardedVideoWatched(const AdSignal& adSignal, int count) {
    ForEach(&IGameAnalytics::AdRewardedVideoWatched, adSignal, count);
}

void GameAnalyticsGroup::AdInterstitialWatched(EAdType adType, EAdPlacement adPlacement,
                                               const AdImpressionData* impressionData) {
    // The impression data is a pointer, and ForEach forwards it as it stands, null included,
    // without looking at it. What it points to must outlive the whole round of calls.
    ForEach(&IGameAnalytics::AdInterstitialWatched, adType, adPlacement, impressionData);
}

void GameAnalyticsGroup::InAppError(BuyRequestFailureReason buyRequestFailureReason) {
    ForEach(&IGameAnalytics::InAppError, buyRequestFailureReason);
}

void GameAnalyticsGroup::SaleChestClick(const std::string& name, const std::string& productId) {
    ForEach(&IGameAnalytics::SaleChestClick, name, productId);
}

void GameAnalyticsGroup::CreateTeam(const std::string& teamName, bool isOpen, int minLevel) {
    // A bool and an int stand side by side and convert into each other. Swapped, an open team with
    // minimum level 20 would be reported as open with minimum level 1.
    ForEach(&IGameAnalytics::CreateTeam, teamName, isOpen, minLevel);
}

void GameAnalyticsGroup::JoinTeam(const std::string& teamName, const std::string& teamId) {
    // The team name goes before the id, in the same order as in LeaveTeam, and both are strings.
    ForEach(&IGameAnalytics::JoinTeam, teamName, teamId);
}

void GameAnalyticsGroup::LeaveTeam(const std::string& teamName, const std::string& teamId) {
    ForEach(&IGameAnalytics::LeaveTeam, teamName, teamId);
}

void GameAnalyticsGroup::TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                                           EChangeOwnerReason changeOwnerResult) {
    // The second string is the new leader's name, and the previous leader is not among the
    // arguments.
    ForEach(&IGameAnalytics::TeamLeaderChanged, teamName, newLeaderName, changeOwnerResult);
}

void GameAnalyticsGroup::TeamPlayerKicked(const std::string& teamName, const std::string& kickedName) {
    ForEach(&IGameAnalytics::TeamPlayerKicked, teamName, kickedName);
}

void GameAnalyticsGroup::RequestTeamHelp() {
    ForEach(&IGameAnalytics::RequestTeamHelp);
}

void GameAnalyticsGroup::SendTeamHelp(int currencyAdded) {
    ForEach(&IGameAnalytics::SendTeamHelp, currencyAdded);
}

void GameAnalyticsGroup::FBConnection(EFBConnectionResult result, int currencyAdded) {
    ForEach(&IGameAnalytics::FBConnection, result, currencyAdded);
}

void GameAnalyticsGroup::ConfigUpdated(const std::string& previousVersion, const std::string& version,
                                       const std::string& name) {
    // The old version goes first, then the new one, then the name of the config. As all three are
    // strings, only this order tells an update from a rollback.
    ForEach(&IGameAnalytics::ConfigUpdated, previousVersion, version, name);
}

void GameAnalyticsGroup::UpdateGame(int currencyAdded) {
    ForEach(&IGameAnalytics::UpdateGame, currencyAdded);
}

void GameAnalyticsGroup::ChallengeChestRewardReceived(const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::ChallengeChestRewardReceived, itemsAdded);
}

void GameAnalyticsGroup::LevelChestRewardReceived(const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::LevelChestRewardReceived, itemsAdded);
}

void GameAnalyticsGroup::AdBoosterChestRewardReceived(const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::AdBoosterChestRewardReceived, itemsAdded);
}

void GameAnalyticsGroup::EventChestRewardReceived(const AnalyticsItems& itemsAdded, int proofAdded,
                                                  const std::string& eventId, const std::string& eventType) {
    // Here the items lead and the event's id and type close the list, whereas EventStarted,
    // EventWon and EventLosed begin with the id.
    ForEach(&IGameAnalytics::EventChestRewardReceived, itemsAdded, proofAdded, eventId, eventType);
}

void GameAnalyticsGroup::LetterOpened(const std::string& mailId, const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::LetterOpened, mailId, itemsAdded);
}

void GameAnalyticsGroup::GuiltyWindow(const std::string& choice) {
    ForEach(&IGameAnalytics::GuiltyWindow, choice);
}

void GameAnalyticsGroup::EventStarted(const std::string& eventId, const Engine::DateTime& date,
                                      const std::string& eventType) {
    ForEach(&IGameAnalytics::EventStarted, eventId, date, eventType);
}

void GameAnalyticsGroup::EventWon(const std::string& eventId, const std::string& eventType, int eventAttempt,
                                  const AnalyticsItems& itemsAdded) {
    // The type comes straight after the id here, but EventStarted puts the date between them and
    // EventLosed the closeness.
    ForEach(&IGameAnalytics::EventWon, eventId, eventType, eventAttempt, itemsAdded);
}

void GameAnalyticsGroup::EventLosed(const std::string& eventId, float closeness, const std::string& eventType,
                                    int eventAttempt, const Engine::DateTime& startDate, int maxEventLevel) {
    // Attempt and highest level are both integers, kept apart by the start date, so swapping just
    // those two neighbours of the date would compile unnoticed.
    ForEach(&IGameAnalytics::EventLosed, eventId, closeness, eventType, eventAttempt, startDate, maxEventLevel);
}

void GameAnalyticsGroup::SaveConnection(const std::string& apiName) {
    ForEach(&IGameAnalytics::SaveConnection, apiName);
}

void GameAnalyticsGroup::SaveDisconnection(const std::string& apiName) {
    ForEach(&IGameAnalytics::SaveDisconnection, apiName);
}

void GameAnalyticsGroup::SurveyWindowOpened(bool result) {
    ForEach(&IGameAnalytics::SurveyWindowOpened, result);
}

void GameAnalyticsGroup::RecommendedBoostWindow(ERecommendedBoostStatus status) {
    ForEach(&IGameAnalytics::RecommendedBoostWindow, status);
}

void GameAnalyticsGroup::ExceptionOccured(const std::string& type, const std::string& condition,
                                          const std::string& stacktrace, const std::string& hash) {
    // All four arguments are strings, so the order type, condition, stack trace, hash is the only
    // thing that tells them apart.
    ForEach(&IGameAnalytics::ExceptionOccured, type, condition, stacktrace, hash);
}

void GameAnalyticsGroup::LowOnCoins(int level, int count) {
    // The level goes first and the coin balance second, as AnalyticsLowOnCoinsHandler passes them.
    // That handler also does the rate limiting, and the group repeats none of it.
    ForEach(&IGameAnalytics::LowOnCoins, level, count);
}

void GameAnalyticsGroup::RestorePurchases(bool restored) {
    ForEach(&IGameAnalytics::RestorePurchases, restored);
}

void GameAnalyticsGroup::BalancyPromoButtonEnabled(const BalancyPromoButtonEnabledEvent& e) {
    // The Balancy events come as single structs, so a new field in one of them needs no change to
    // the forwarding here.
    ForEach(&IGameAnalytics::BalancyPromoButtonEnabled, e);
}

void GameAnalyticsGroup::BalancyPromoButtonClick(const BalancyPromoButtonClickEvent& e) {
    ForEach(&IGameAnalytics::BalancyPromoButtonClick, e);
}

void GameAnalyticsGroup::BalancyPromoButtonClickPlay(const BalancyPromoButtonClickPlayEvent& e) {
    ForEach(&IGameAnalytics::BalancyPromoButtonClickPlay, e);
}

void GameAnalyticsGroup::BalancyAbTestStarted(const BalancyAbTestStartedEvent& e) {
    ForEach(&IGameAnalytics::BalancyAbTestStarted, e);
}

void GameAnalyticsGroup::BalancyAbTestEnded(const BalancyAbTestEndedEvent& e) {
    ForEach(&IGameAnalytics::BalancyAbTestEnded, e);
}

void GameAnalyticsGroup::EconomyMigration(const EconomyMigrationEvent& e) {
    ForEach(&IGameAnalytics::EconomyMigration, e);
}

void GameAnalyticsGroup::NoAdsOffer(ENoAdsOfferStatus status) {
    ForEach(&IGameAnalytics::NoAdsOffer, status);
}

}  // namespace Game
