/*
 * Decides whether each kind of ad may be shown now, runs the show through the mediation back end
 * and records what came of it. Live-ops settings, the save's stamps and counters, the player's
 * payer flag and the back end's readiness all feed the checks. `Construct` subscribes the
 * handlers, `Initialize` loads the daily counters, and settings are chosen once live-ops data is
 * there; until then the checks answer false. The show methods do not repeat those checks, so
 * callers ask first. A show fires Start, then Showed unless it failed, then End.
 */
#include "ads/mediation/ad_system.h"

#include <stdexcept>

#include "ads/mediation/ad_signal.h"
#include "ads/mediation/i_ad_system.h"
#include "ads/mediation/live_ops_ad_client.h"
#include "ads/mediation/mediation_settings.h"
#include "analytics/analytics_helper.h"
#include "analytics/analytics_user_properties.h"
#include "backend/backend_manager.h"
#include "config/experiments/ab_test_signals.h"
#include "config/liveops/live_ops_signals.h"
#include "content/network/network_signals.h"
#include "content/network/network_time_manager.h"
#include "core/logging/log.h"
#include "core/platform/game_platform_helper.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/data/strings.h"
#include "level/settings/level_settings.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market_signals.h"

namespace Game {

namespace {

/// Watching more rewarded ads than this earns the payer caps.
constexpr int ViewLimit = 200;
// Turns the second-based network clock into hours for the daily reset.
constexpr double SecondsPerHour = 3600;

/// The remainder rules of the live-ops settings: a divisor of 0 leaves the number itself.
int RemainderOrSelf(int number, int divisor) {
    // The test also avoids dividing by zero. For callers that compare the result with 0, an
    // interval of 0 therefore matches just the number 0: (7, 0) gives 7 and fails, (6, 3) gives 0
    // and passes.
    return divisor == 0 ? number : number % divisor;
}

// Joins the rewards for the trace, for example "a = 50, b = 1"; no rewards give an empty text.
std::string RewardText(const AnalyticsItems& reward) {
    std::string text;
    for (const auto& [kind, count] : reward) {
        if (!text.empty()) {
            text += ", ";
        }
        text += Format("{0} = {1}", kind, count);
    }
    return text;
}

}  // namespace

// The payer flag is read from the save here, so the save must be loaded before this runs.
void AdSystem::Construct() {
    _adSystem->Initialize(IsPayUser());
    _signalBus->Subscribe(this, &AdSystem::OnGameStateChanged);
    _signalBus->Subscribe(this, &AdSystem::OnABTestSettingsChanged);
    _signalBus->Subscribe(this, &AdSystem::OnPremiumPurchase);
    _signalBus->Subscribe(this, &AdSystem::OnDevModeCommand);
    _signalBus->Subscribe(this, &AdSystem::OnNetworkTimeReloaded);
    _signalBus->Subscribe(this, &AdSystem::OnLiveOpsInitialized);
    // From here on `ShowInterstitial` refuses payers without asking the back end.
    _onlyRewardedAds = IsPayUser();
}

// Loads the counters that the daily caps and the daily reset work on. If live-ops data was
// announced before the subscription in `Construct`, its signal will not come again for this
// object, so the settings are chosen here instead.
void AdSystem::Initialize() {
    _adsCounterData = _saveManager->GetActiveStorage().GetAdsCounterData();
    if (_liveOpsClient->IsAnnouncedAlready()) {
        ChooseSettings();
    }
}

// The handlers are bound to this object, so the subscriptions must go before it does.
void AdSystem::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// Settings

const IMediationSettings& AdSystem::GetAdSettings() const {
    // These are the mediation settings with the placement names, not the live-ops `_settings`.
    return *_mediationSettings;
}

bool AdSystem::IsInitialized() const {
    return _adSystem->IsInitialized();
}

bool AdSystem::IsPayUser() const {
    return _saveManager->GetActiveStorage().GetIsPayUser();
}

bool AdSystem::IsViewLimitedOrPayUser() const {
    // The count must exceed the limit: 200 watched ads still leave the normal cap, 201 switch to
    // the payer cap. This affects just the caps that go through `IsAllowedByDailyCap`; the choice
    // between payer and non-payer views uses `IsPayUser` alone.
    return _saveManager->GetActiveStorage().GetAdWatchesCount() > ViewLimit || IsPayUser();
}

void AdSystem::OnLiveOpsInitialized(const BalancySmartObjectsInitializedSignal& /*signal*/) {
    ChooseSettings();
}

// Picks the config in three steps: the one of the taken segmentation, else the one described as
// "default" in whatever letter case, else the first in the list. The result replaces `_settings`
// and is written to the save and the analytics user properties.
void AdSystem::ChooseSettings() {
    // A segmentation is taken when its condition does not hold for the player.
    const LiveOps::Segmentation* taken = nullptr;
    for (const LiveOps::Segmentation& segmentation : _liveOpsClient->GetAdSegmentations()) {
        if (!_liveOpsClient->CheckConditions(segmentation.unnyIdConditions)) {
            taken = &segmentation;
            // The first match wins, so the order of the segmentations is their priority.
            break;
        }
    }
    // The name follows the segmentation even if its config is not found and a fallback is used
    // below.
    const std::string segmentationName = taken ? taken->Description : "Unknown";
    const LiveOps::Configs* config = taken ? _liveOpsClient->FindConfig(taken->unnyIdConfig) : nullptr;
    if (!config) {
        const auto& configs = _liveOpsClient->GetAdConfigs();
        for (const LiveOps::Configs& candidate : configs) {
            if (Engine::ToLower(candidate.Description) == "default") {
                config = &candidate;
                break;
            }
        }
        if (!config) {
            // Reported even though the first config can still serve.
            _gameAnalytics->LogException(std::runtime_error("Not found Balancy ads config."));
            if (configs.empty()) {
                // With no configs at all the previous settings stay; if there were none, the
                // checks keep answering false.
                return;
            }
            config = &configs.front();
        }
    }
    // Frees the old settings, so references to its views must not be kept across this call.
    _settings = std::make_unique<AdSettings>(*_liveOpsClient, *config);
    ISaveStorage& save = _saveManager->GetActiveStorage();
    save.SetBalancyAdsConfig(config->Description);
    save.SetBalancyAdsSegmentation(segmentationName);
    _analyticsUserProperties->SetBalancyAdsConfig(config->Description);
    _analyticsUserProperties->SetBalancyAdsSegmentation(segmentationName);
}

// Daily counters

void AdSystem::OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& /*signal*/) {
    // The reset runs once per object, on the first reload that brings trusted time. Untrusted time
    // is skipped without setting the flag, so a later reload can still do the work.
    if (!_networkTimeManager->IsTimeLoaded() || !_networkTimeManager->IsTrustedTime() || _adsCounterInitialized) {
        return;
    }
    const double now = _networkTimeManager->GetTotalSeconds();
    Log::TraceFormat(GameLogTag::Ads, "[AdSystem] Current time: {0}, LastSessionStart : {1}",
                     TimeSpan::FromSeconds(now).ToString(),
                     TimeSpan::FromSeconds(_adsCounterData.LastSessionStart).ToString());
    const double hours = (now - _adsCounterData.LastSessionStart) / SecondsPerHour;
    // The window starts at the last reset, not at midnight: a start 23.5 hours ago keeps the
    // counts, one 24 hours ago clears them. A start later than now means the clock has moved back;
    // without that test the hours would be negative and the counts would stay until the clock
    // caught up.
    if (hours >= 24 || _adsCounterData.LastSessionStart > now) {
        // Naming just the start leaves the other fields at their defaults, which clears the counts
        // together.
        _adsCounterData = AdsCounterData{.LastSessionStart = now};
        _saveManager->GetActiveStorage().SetAdsCounterData(_adsCounterData);
        _saveManager->Save(false);
        Log::Trace(GameLogTag::Ads, "[AdSystem] Reset ads counter");
    }
    Log::Trace(GameLogTag::Ads, "[AdSystem] Current ads counter: " + _adsCounterData.ToString());
    // Set whether or not a reset happened, so the counters are not cleared again later in the
    // session.
    _adsCounterInitialized = true;
}

bool AdSystem::IsAllowedByDailyCap(bool hasCountInDay, int countInDayForPayers, int countInDay, int count) const {
    if (!hasCountInDay) {
        return true;
    }
    const int cap = IsViewLimitedOrPayUser() ? countInDayForPayers : countInDay;
    // Strictly below: with a cap of 5, a count of 4 allows the fifth show and a count of 5 refuses
    // the next. A cap of 0 refuses from the start.
    return count < cap;
}

// A stamp of 0 gives the whole clock value, so an ad that was never shown passes a normal timeout.
double AdSystem::SecondsSince(double stamp) const {
    return _networkTimeManager->GetTotalSeconds() - stamp;
}

bool AdSystem::IsBackEndReady(AdTypes type, const std::string& placement) const {
    return _adSystem->IsReady(type, placement);
}

// Readiness

bool AdSystem::IsAdChestPlacementReady() const {
    if (!_settings || !_settings->ChestReward()) {
        return false;
    }
    const bool isAllowedByCount =
        IsAllowedByDailyCap(_settings->AdChestHasCountInDay(), _settings->AdChestCountInDayForPayers(),
                            _settings->AdChestCountInDay(), _adsCounterData.AdChestCount);
    const bool isReady = IsBackEndReady(AdTypes::Rewarded, _mediationSettings->GetAdChestPlacement());
    return isAllowedByCount && isReady;
}

bool AdSystem::IsAdEnergyRewardReadyToShow() const {
    if (!_settings || !_settings->LifeReward()) {
        return false;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const bool isAllowedByCount =
        IsAllowedByDailyCap(_settings->AdEnergyRewardHasCountInDay(), _settings->AdEnergyRewardCountInDayForPayers(),
                            _settings->AdEnergyRewardCountInDay(), _adsCounterData.AdEnergyRewardCount);
    // Must be strictly longer: with a timeout of 300, 300 seconds are refused and 301 pass. The
    // stamp is set when a show starts, so failed shows count too.
    const bool isTimeIntervalAllowed = SecondsSince(save.GetLastTimeAdEnergyReward()) > _settings->AdEnergyTimeout();
    const bool isReady = IsBackEndReady(AdTypes::Rewarded, _mediationSettings->GetAdEnergyPlacement());
    // The conditions are computed before the return, not short-circuited, so that the trace can
    // show which of them refused.
    Log::TraceFormat(GameLogTag::Ads, "AdEnergyReward: isReady: {0}, isAllowedByCount: {1}, isTimeIntervalAllowed: {2}",
                     isReady, isAllowedByCount, isTimeIntervalAllowed);
    return isReady && isAllowedByCount && isTimeIntervalAllowed;
}

bool AdSystem::IsAdBoosterRewardReadyToShow(int currentLevel, const LevelSettings& levelSettings) const {
    if (!_settings) {
        return false;
    }
    const bool isPayUser = IsPayUser();
    // The view already belongs to one audience, which is why the booster has a single daily cap
    // and does not use `IsAllowedByDailyCap`.
    const AdBoosterReward& record = isPayUser ? _settings->AdBoosterRewardForPayers() : _settings->AdBoosterReward();
    if (!record.AdBoosterRewardEnabled()) {
        Log::Trace(GameLogTag::Ads, "AdBooster: Not enabled at settings");
        return false;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const int failCount = save.GetFailLevelCount(currentLevel, ELevelType::Current);
    const int intervalCounter = save.GetLowDifficultyLevelsCount();
    const bool allowedByFailCount = failCount < record.AdBoosterRewardFailCount();
    const bool allowedByHard = levelSettings.Hard < record.AdBoosterRewardHardLevelAccess();
    const bool allowedByLevel = record.AdBoosterRewardMinLevel() < currentLevel;
    // With an interval of 3, counters 0, 3 and 6 pass while 4 leaves 1 and is refused.
    const bool allowedByInterval = RemainderOrSelf(intervalCounter, record.AdBoosterRewardIntervalInLevels()) == 0;
    const bool allowedByCountPerDay =
        !record.AdBoosterRewardHasCountInDay() || _adsCounterData.AdBoosterCount < record.AdBoosterRewardCountInDay();
    const bool isAdReady = IsBackEndReady(AdTypes::Rewarded, _mediationSettings->GetAdBoosterRewardPlacement());
    Log::TraceFormat(GameLogTag::Ads,
                     "AdBooster: isPayUser: {0}, failCount: {1}, ls_hard: {2}, ls_level: {3}, currentLevel: {4}, "
                     "dayCount: {5}, intervalCounter: {6}",
                     isPayUser, failCount, levelSettings.Hard, levelSettings.Level, currentLevel,
                     _adsCounterData.AdBoosterCount, intervalCounter);
    Log::TraceFormat(GameLogTag::Ads,
                     "AdBooster: isAdReady: {0}, allowedByFailCount: {1}, allowedByHard: {2}, allowedByLevel: {3}, "
                     "allowedByInterval: {4}, allowedByCountPerDay: {5}",
                     isAdReady, allowedByFailCount, allowedByHard, allowedByLevel, allowedByInterval,
                     allowedByCountPerDay);
    return isAdReady && allowedByFailCount && allowedByHard && allowedByLevel && allowedByInterval &&
           allowedByCountPerDay;
}

bool AdSystem::IsAdExtraTimeRewardReadyToShow(int currentLevel, const LevelSettings& levelSettings) const {
    if (!_settings) {
        return false;
    }
    const AdExtraTimeReward& record =
        IsPayUser() ? _settings->AdExtraTimeRewardForPayers() : _settings->AdExtraTimeReward();
    if (!record.AdExtraTimeRewardEnabled()) {
        return false;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const int failCount = save.GetFailLevelCount(currentLevel, ELevelType::Current);
    // The extra test keeps the ad away until the second fail. With a setting of 3, two fails pass
    // (3 % 3 = 0), three do not (4 % 3 = 1) and five do. With 1 each count divides, and the test
    // alone holds back 0 and 1. With 0 the remainder is the count itself, never 0 here, so the ad
    // stays off.
    const bool allowedByFails = RemainderOrSelf(failCount + 1, record.AdExtraTimeFailCount()) == 0 && failCount > 1;
    // With a minimum of 10 and an interval of 5, levels 10, 15 and 20 pass. Levels of `Hard` 2 or
    // more are left out whatever the settings say.
    const bool allowedByLevel = currentLevel >= record.AdExtraTimeMinLevel() &&
                                RemainderOrSelf(currentLevel, record.AdExtraTimeIntervalInLevels()) == 0 &&
                                levelSettings.Hard < 2;
    // Extra-time ads have no counter of their own; the booster-reward count of the day stands in for it.
    const bool allowedByCount = _adsCounterData.AdBoosterCount < record.AdExtraTimeCountInDay();
    const bool isReady = IsBackEndReady(AdTypes::Rewarded, _mediationSettings->GetAdExtraTimePlacement());
    const bool allowedByTime = SecondsSince(save.GetLastTimeAdExtraTimeReward()) > record.AdExtraTimeTimeout();
    return allowedByFails && allowedByLevel && allowedByCount && isReady && allowedByTime;
}

bool AdSystem::IsAdDoubleRewardReadyToShow(int currentLevel) const {
    if (!_settings || !_settings->DoubleReward()) {
        return false;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const bool allowedByTime = SecondsSince(save.GetLastTimeAdDoubleReward()) > _settings->AdDoubleRewardTimeout();
    const bool isAllowedByCount =
        IsAllowedByDailyCap(_settings->AdDoubleRewardHasCountInDay(), _settings->AdDoubleRewardCountInDayForPayers(),
                            _settings->AdDoubleRewardCountInDay(), _adsCounterData.AdDoubleRewardCount);
    const bool isReady = IsBackEndReady(AdTypes::Rewarded, _mediationSettings->GetAdDoubleRewardPlacement());
    Log::TraceFormat(GameLogTag::Ads, "AdDoubleReward: ready:{0}, allowedByTime: {1}, isAllowedByCount: {2}", isReady,
                     allowedByTime, isAllowedByCount);
    if (!allowedByTime || !isAllowedByCount || !isReady || !_settings->AdDoubleRewardEnabled()) {
        return false;
    }
    // One level earlier than the setting: a minimum of 10 is met at level 9.
    return currentLevel + 1 >= _settings->AdDoubleRewardMinLevel();
}

bool AdSystem::IsAdDoubleChestRewardReadyToShow(int currentLevel) const {
    if (!_settings || !_settings->ChestReward()) {
        return false;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    // Payers are refused outright, whatever the chest settings hold.
    if (save.GetIsPayUser()) {
        return false;
    }
    const bool allowedByLevel = _settings->AdDoubleChestRewardMinLevel() < currentLevel;
    // The last level is recorded by `ShowRewardedAd`, so every kind of rewarded ad pushes this
    // offer back, while interstitials do not.
    const bool allowedByLevelsWithoutAds =
        currentLevel - save.GetLastLevelWhenAdShowed() >= _settings->AdDoubleChestRewardLevelWithoutAds();
    const bool isReady = IsBackEndReady(AdTypes::Rewarded, _mediationSettings->GetAdChestDoubleRewardPlacement());
    return allowedByLevel && allowedByLevelsWithoutAds && isReady;
}

// Works in two parts. The first rules out the audience setting, desktop platforms, young profiles
// and an unready back end. The second looks at the state the game came from and decides by the
// victory rule or the each-level rule.
bool AdSystem::IsAdInterstitialReadyToShow(int currentLevel) const {
    if (!_settings) {
        return false;
    }
    const AdInterstitial& record = IsPayUser() ? _settings->AdInterstitialForPayers() : _settings->AdInterstitial();
    if (!record.AdInterstitialEnabled() || GamePlatformHelper::IsDesktopPlatform()) {
        return false;
    }
    const DateTime created = _backendManager->AuthDescription().created;
    // Fractions of an hour count, so with a setting of 1 a profile 59 minutes old is still
    // refused.
    const double hoursSinceCreated = (_networkTimeManager->GetUTCDateTimeWithTimeZone() - created).TotalHours();
    if (hoursSinceCreated < record.AdInterstitialSkipFirstHour()) {
        Log::TraceFormat(GameLogTag::Ads,
                         "AdSystem: Interstitial not allowed by time, Profile created: {0}, Timeout: {1}, break",
                         created, record.AdInterstitialSkipFirstHour());
        return false;
    }
    const std::string& placement = _mediationSettings->GetAdInterstitialPlacement();
    if (!IsBackEndReady(AdTypes::Interstitial, placement)) {
        Log::Trace(GameLogTag::Ads, "AdSystem: Interstitial system not ready, placement: " + placement + ", break");
        return false;
    }
    const GameState previous = _gameManager->GetPreviousState();
    const bool allowedByEachLevelPassed =
        record.AdInterstitialEachLevelPassed() && currentLevel >= record.AdInterstitialEachLevelPassedMinLevel();
    const bool allowedByEachLevelMode =
        record.AdInterstitialEachLevelMode() && currentLevel >= record.AdInterstitialEachLevelModeMinLevel();
    // `TryShowInterstitial` stores the state the game came from at the last attempt. Play states
    // there mean an ad already interrupted this game, and the ad after its end is then skipped.
    const bool shownInLastGame =
        _lastInterstitialShowState == GameState::PreGameplay || _lastInterstitialShowState == GameState::Gameplay;
    Log::TraceFormat(GameLogTag::Ads,
                     "{0}, IsAdInterstitialReadyToShow. previousState: {1}, allowedByEachLevelPassed: {2}, "
                     "allowedByEachLevelMode: {3}, isAdShowInLastGame: {4}",
                     "AdSystem", previous, allowedByEachLevelPassed, allowedByEachLevelMode, shownInLastGame);
    const bool duringPlay = previous == GameState::PreGameplay || previous == GameState::Gameplay;
    // The each-level flag is tested first, so the alternation rule, with its trace, runs just when
    // that flag does not already allow the ad. If neither allows it, a victory can still pass
    // through the each-level mode below.
    if (previous == GameState::Victory &&
        (allowedByEachLevelPassed || InterstitialIsAllowedByLevelAlternation(record))) {
        return !shownInLastGame;
    }
    if (allowedByEachLevelMode && (duringPlay || previous == GameState::GameOver || previous == GameState::Victory)) {
        // Coming from play, the ad may repeat; after a victory or game over it needs a game
        // without an earlier interstitial.
        return duringPlay || !shownInLastGame;
    }
    return false;
}

bool AdSystem::InterstitialIsAllowedByLevelAlternation(const AdInterstitial& record) const {
    // Takes the level from the save, not from the caller's argument. `TryShowInterstitial` passes
    // that level plus one, so with 9 saved the each-level minimums are compared with 10 and this
    // rule with 9. An interval of 3 then passes, since 9 % 3 = 0.
    const int level = _saveManager->GetActiveStorage().GetCurrentLevel();
    const bool isInterval = record.IsAdInterstitialInterval();
    if (isInterval && level >= record.AdInterstitialMinimumLevel() &&
        RemainderOrSelf(level, record.AdInterstitialIntervalInLevels()) == 0) {
        return true;
    }
    std::string message = Format("AdSystem: Interstitial not allowed by level alternation, Current level: {0}", level);
    if (isInterval) {
        message += Format(", Minimum level: {0}, break", record.AdInterstitialMinimumLevel());
    }
    Log::Trace(GameLogTag::Ads, message);
    return false;
}

// Shows

Promise<AdShowResult> AdSystem::ShowAdChestAds(const AnalyticsItems& reward) {
    auto show = ShowRewardedAd(_mediationSettings->GetAdChestPlacement(), EAdPlacement::AdChest, reward);
    return CountOnSuccess(show, &AdsCounterData::AdChestCount);
}

Promise<AdShowResult> AdSystem::ShowAdEnergyReward(const AnalyticsItems& reward) {
    // Stamped before the show, so the timeout runs from the attempt and a failed show restarts it
    // as well.
    _saveManager->GetActiveStorage().SetLastTimeAdEnergyReward(_networkTimeManager->GetTotalSeconds());
    auto show = ShowRewardedAd(_mediationSettings->GetAdEnergyPlacement(), EAdPlacement::LifesForAd, reward);
    return CountOnSuccess(show, &AdsCounterData::AdEnergyRewardCount);
}

Promise<AdShowResult> AdSystem::ShowAdBoosterReward(const AnalyticsItems& reward) {
    _saveManager->GetActiveStorage().SetLastTimeAdBoosterReward(_networkTimeManager->GetTotalSeconds());
    auto show = ShowRewardedAd(_mediationSettings->GetAdBoosterRewardPlacement(), EAdPlacement::RandomBooster, reward);
    return CountOnSuccess(show, &AdsCounterData::AdBoosterCount);
}

Promise<AdShowResult> AdSystem::ShowAdExtraTimeReward(const AnalyticsItems& reward) {
    _saveManager->GetActiveStorage().SetLastTimeAdExtraTimeReward(_networkTimeManager->GetTotalSeconds());
    // Extra-time shows raise no daily counter; the time stamp above spaces them out.
    return ShowRewardedAd(_mediationSettings->GetAdExtraTimePlacement(), EAdPlacement::AdExtraTime, reward);
}

Promise<AdShowResult> AdSystem::ShowAdDoubleReward(int currentLevel, const AnalyticsItems& reward) {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    save.SetLastLevelDoubleReward(currentLevel);
    save.SetLastTimeAdDoubleReward(_networkTimeManager->GetTotalSeconds());
    auto show = ShowRewardedAd(_mediationSettings->GetAdDoubleRewardPlacement(), EAdPlacement::DoubleCoins, reward);
    return CountOnSuccess(show, &AdsCounterData::AdDoubleRewardCount);
}

Promise<AdShowResult> AdSystem::ShowAdChestDoubleReward(const AnalyticsItems& reward) {
    // Neither stamped nor counted here; the last-ad level written by `ShowRewardedAd` is what
    // spaces these offers.
    return ShowRewardedAd(_mediationSettings->GetAdChestDoubleRewardPlacement(), EAdPlacement::DoubleChest, reward);
}

Promise<AdShowResult> AdSystem::ShowInterstitial() {
    if (_onlyRewardedAds) {
        // Returns before a signal is fired or a stamp is written, so to the rest of the game no
        // show took place.
        return Promise<AdShowResult>::Resolved(AdShowResult::Failed());
    }
    return ShowInterstitialAd(_mediationSettings->GetAdInterstitialPlacement(), EAdPlacement::Interstitial);
}

// Raises the given daily counter when the show succeeded and passes the result on unchanged. It is
// chained behind the callback of `ShowRewardedAd`, so End has already been fired when the count
// goes up.
Promise<AdShowResult> AdSystem::CountOnSuccess(Promise<AdShowResult> show, int AdsCounterData::* counter) {
    return show.Then(this, [this, counter](const AdShowResult& result) {
        // The comparison looks at the state alone, so internally served ads count too, while a
        // skipped ad does not.
        if (result == AdShowResult::Success()) {
            ++(_adsCounterData.*counter);
            _saveManager->GetActiveStorage().SetAdsCounterData(_adsCounterData);
        }
        return result;
    });
}

Promise<AdShowResult> AdSystem::ShowInterstitialAd(const std::string& placement, EAdPlacement adPlacement) {
    // A default `AdSignal` is the Start step; its type and placement are just defaults and carry
    // no meaning.
    _signalBus->Fire(AdSignal{});
    const double now = _networkTimeManager->GetTotalSeconds();
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Written before the back end is asked, so a failed attempt leaves both stamps renewed.
    save.SetLastTimeAdInterstitial(now);
    save.SetLastInterstitialShownTime(now);
    Log::TraceFormat(GameLogTag::Ads, "SetLastInterstitialShownTime: {0}", now);
    return _adSystem->ShowInterstitial(AdTypes::Interstitial, placement)
        .Then(this, [this, adPlacement](const AdShowResult& result) {
            Log::TraceFormat(GameLogTag::Ads,
                             "Show interstitial ads with result: {0}; IsInternalAd: {1}; AdPlacement: {2}",
                             result.State, result.IsInternalAd, adPlacement);
            // A skipped ad was on screen, so it is saved and announced like a completed one.
            if (result != AdShowResult::Failed()) {
                _saveManager->Save(true);
                _signalBus->Fire(AdSignal{.AdType = EAdType::Interstitial,
                                          .AdPlacement = adPlacement,
                                          .AdState = EAdState::Showed,
                                          .Reward = AnalyticsItems{},
                                          .ImpressionData = _adSystem->GetImpressionData(EAdType::Interstitial)});
            }
            // Fired after a failure too, so whatever reacted to Start gets its matching End.
            _signalBus->Fire(AdSignal{.AdState = EAdState::End});
            return result;
        });
}

Promise<AdShowResult> AdSystem::ShowRewardedAd(const std::string& placement, EAdPlacement adPlacement,
                                               const AnalyticsItems& reward) {
    _signalBus->Fire(AdSignal{});
    // A rewarded ad renews the interstitial stamp as well, but not the last-shown time that
    // `ShowInterstitialAd` also sets.
    _saveManager->GetActiveStorage().SetLastTimeAdInterstitial(_networkTimeManager->GetTotalSeconds());
    Json properties = AnalyticsHelper::GetAdEventInfo(EAdType::RewardedVideo, adPlacement);
    // The rewards are merged into the event properties before the show, because the back end
    // receives them with the request.
    AnalyticsHelper::MergeItemsAddedDictionary(properties, reward);
    // The callback holds its own copy of `reward`, since the caller's object may be gone by the
    // time the ad ends.
    return _adSystem->ShowRewarded(AdTypes::Rewarded, placement, properties)
        .Then(this, [this, adPlacement, reward](const AdShowResult& result) {
            Log::Trace(GameLogTag::Ads,
                       Format("Show Rewarded ads with result: {0}; IsInternalAd: {1}; AdPlacement: {2}; Rewards: ",
                              result.State, result.IsInternalAd, adPlacement) +
                           RewardText(reward));
            if (result != AdShowResult::Failed()) {
                _saveManager->Save(true);
                _signalBus->Fire(AdSignal{.AdType = EAdType::RewardedVideo,
                                          .AdPlacement = adPlacement,
                                          .AdState = EAdState::Showed,
                                          .Reward = reward,
                                          .ImpressionData = _adSystem->GetImpressionData(EAdType::RewardedVideo),
                                          .IsInternalAd = result.IsInternalAd});
                ISaveStorage& save = _saveManager->GetActiveStorage();
                // Read by `IsAdDoubleChestRewardReadyToShow` to measure the levels played without
                // a rewarded ad. Skipped ads move it too, failed ones do not.
                save.SetLastLevelWhenAdShowed(save.GetCurrentLevel());
            }
            _signalBus->Fire(AdSignal{.AdState = EAdState::End});
            return result;
        });
}

void AdSystem::TryShowInterstitial() {
    if (!IsAdInterstitialReadyToShow(_saveManager->GetActiveStorage().GetCurrentLevel() + 1)) {
        return;
    }
    // Recorded before the show, so the attempt itself, not its outcome, marks this game as
    // interrupted.
    _lastInterstitialShowState = _gameManager->GetPreviousState();
    Log::Trace(GameLogTag::Ads, "AdSystem: Try show Interstitial");
    Log::Trace(GameLogTag::Ads, "AdSystem: ABTest.MoreAds is Enabled, show");
    // Nobody waits for the result here, so a rejected promise is reported to analytics.
    ShowInterstitial().Catch(this, [this](const std::exception& error) {
        _gameAnalytics->AdException(EAdPlacement::Interstitial, 0, error.what());
    });
}

void AdSystem::RegisterIAP(double price) {
    _adSystem->RegisterIAP(price);
}

void AdSystem::RegisterDLC(const std::string& id) {
    _adSystem->RegisterDLC(id);
}

// Signals

void AdSystem::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Starting a level from the menu begins a new game for the interstitial rules. Loading a level
    // from another state keeps the mark, so an ad shown during play still counts.
    if (signal.NewGameState == GameState::LevelLoading && signal.OldGameState == GameState::Menu) {
        _lastInterstitialShowState = GameState::Empty;
    }
}

void AdSystem::OnABTestSettingsChanged(const ABTestSettingsChangedSignal& /*signal*/) {
    _onlyRewardedAds = IsPayUser();
}

void AdSystem::OnPremiumPurchase(const PremiumMarketIAPPurchaseSignal& /*signal*/) {
    // Set directly, so interstitials stop at once without reading the payer flag from the save.
    _onlyRewardedAds = true;
}

void AdSystem::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != ECommand::RestoreChests) {
        return;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Zero stamps make the elapsed time the whole clock value, which opens the extra-time timeout
    // for testing. The energy and double-reward stamps and the daily counters stay as they are.
    save.SetLastTimeAdBoosterReward(0);
    save.SetLastTimeAdExtraTimeReward(0);
}

}  // namespace Game
