#include "analytics/game_analytics_group.h"

#include "engine/data/json.h"

namespace Game {

void GameAnalyticsGroup::UpdateUserProperties(const Engine::Json& properties) {
    ForEach(&IGameAnalytics::UpdateUserProperties, properties);
}

void GameAnalyticsGroup::ClickBuyButton(const std::string& productId, const std::string& saleName,
                                        const std::string& placement) {
    ForEach(&IGameAnalytics::ClickBuyButton, productId, saleName, placement);
}

void GameAnalyticsGroup::DefiniteLevelWon(int levelNumber) {
    ForEach(&IGameAnalytics::DefiniteLevelWon, levelNumber);
}

void GameAnalyticsGroup::LevelAchieved(int levelNumber) {
    ForEach(&IGameAnalytics::LevelAchieved, levelNumber);
}

void GameAnalyticsGroup::LevelDeadlockDetected(int levelNumber, EResourceType resourceType) {
    ForEach(&IGameAnalytics::LevelDeadlockDetected, levelNumber, resourceType);
}

void GameAnalyticsGroup::FirstInteractionLoaded() {
    ForEach(&IGameAnalytics::FirstInteractionLoaded);
}

void GameAnalyticsGroup::FirstInteractionLevelStarted() {
    ForEach(&IGameAnalytics::FirstInteractionLevelStarted);
}

void GameAnalyticsGroup::PushNotificationClick(const std::string& notificationId) {
    ForEach(&IGameAnalytics::PushNotificationClick, notificationId);
}

void GameAnalyticsGroup::PushNotificationPlanned(const std::string& notificationId) {
    ForEach(&IGameAnalytics::PushNotificationPlanned, notificationId);
}

void GameAnalyticsGroup::FirstPurchase() {
    ForEach(&IGameAnalytics::FirstPurchase);
}

void GameAnalyticsGroup::AdException(EAdPlacement placement, int exceptionId, const std::string& reason) {
    ForEach(&IGameAnalytics::AdException, placement, exceptionId, reason);
}

void GameAnalyticsGroup::ItemPurchase(EAnalyticsItemType itemType, int count, float price) {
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
    ForEach(&IGameAnalytics::LogException, ex);
}

void GameAnalyticsGroup::SaleEnabled(const std::string& name, const std::string& productId) {
    ForEach(&IGameAnalytics::SaleEnabled, name, productId);
}

void GameAnalyticsGroup::SavesConflict(const std::string& channel) {
    ForEach(&IGameAnalytics::SavesConflict, channel);
}

void GameAnalyticsGroup::TimeProfiler(const std::string& profileName, const ProfilerTimes& records) {
    ForEach(&IGameAnalytics::TimeProfiler, profileName, records);
}

void GameAnalyticsGroup::LevelPerformance(const ProfilerRecords& records) {
    ForEach(&IGameAnalytics::LevelPerformance, records);
}

void GameAnalyticsGroup::NoLifes() {
    ForEach(&IGameAnalytics::NoLifes);
}

void GameAnalyticsGroup::UserReturnedRolling(int i) {
    ForEach(&IGameAnalytics::UserReturnedRolling, i);
}

void GameAnalyticsGroup::UserReturned(int day) {
    ForEach(&IGameAnalytics::UserReturned, day);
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

void GameAnalyticsGroup::StorageLifeUsed(int count, int level) {
    ForEach(&IGameAnalytics::StorageLifeUsed, count, level);
}

void GameAnalyticsGroup::ResourceChestRewardReceived(const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::ResourceChestRewardReceived, itemsAdded);
}

void GameAnalyticsGroup::WinStarChestRewardReceived(const AnalyticsItems& itemsAdded) {
    ForEach(&IGameAnalytics::WinStarChestRewardReceived, itemsAdded);
}

void GameAnalyticsGroup::SaleChestClick(const std::string& name, const std::string& productId) {
    ForEach(&IGameAnalytics::SaleChestClick, name, productId);
}

void GameAnalyticsGroup::CreateTeam(const std::string& teamName, bool isOpen, int minLevel) {
    ForEach(&IGameAnalytics::CreateTeam, teamName, isOpen, minLevel);
}

void GameAnalyticsGroup::JoinTeam(const std::string& teamName, const std::string& teamId) {
    ForEach(&IGameAnalytics::JoinTeam, teamName, teamId);
}

void GameAnalyticsGroup::LeaveTeam(const std::string& teamName, const std::string& teamId) {
    ForEach(&IGameAnalytics::LeaveTeam, teamName, teamId);
}

void GameAnalyticsGroup::TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                                           EChangeOwnerReason changeOwnerResult) {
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
    ForEach(&IGameAnalytics::EventWon, eventId, eventType, eventAttempt, itemsAdded);
}

void GameAnalyticsGroup::EventLosed(const std::string& eventId, float closeness, const std::string& eventType,
                                    int eventAttempt, const Engine::DateTime& startDate, int maxEventLevel) {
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
    ForEach(&IGameAnalytics::ExceptionOccured, type, condition, stacktrace, hash);
}

void GameAnalyticsGroup::LowOnCoins(int level, int count) {
    ForEach(&IGameAnalytics::LowOnCoins, level, count);
}

void GameAnalyticsGroup::RestorePurchases(bool restored) {
    ForEach(&IGameAnalytics::RestorePurchases, restored);
}

void GameAnalyticsGroup::NoAdsOffer(ENoAdsOfferStatus status) {
    ForEach(&IGameAnalytics::NoAdsOffer, status);
}

}  // namespace Game
