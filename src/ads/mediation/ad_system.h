#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/mediation/ad_settings.h"
#include "ads/mediation/ad_show_result.h"
#include "ads/mediation/ads_counter_data.h"
#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/container/inject.h"
#include "level/states/game_state.h"

namespace Game {

class ABTestManager;
class AnalyticsUserProperties;
class BackendManager;
class GameManager;
class IAdSystem;
class IGameAnalyticsGroup;
class IMediationSettings;
class ISaveManager;
class LiveOpsAdClient;
class NetworkTimeManager;
struct ABTestSettingsChangedSignal;
struct BalancySmartObjectsInitializedSignal;
struct DevModeCommandSignal;
struct GameStateChangedSignal;
struct LevelSettings;
struct NetworkTimeReloadedSignal;
struct PremiumMarketIAPPurchaseSignal;

/// The game's one ad service. It decides, placement by placement, whether an ad may be offered now, shows it through
/// the ad back end, keeps the daily counters and the last-show stamps in the save, and announces each show with
/// `AdSignal`. Until the live-ops ad config is chosen no placement is ready, though a show asked for still runs.
///
/// `reward` of a show is what the caller grants afterwards; it serves analytics only.
class AdSystem final : public Service, public IInitializable, public IDisposable {
public:
    // Settings

    /// The chosen live-ops config, if any yet.
    const AdSettings* Settings() const { return _settings.get(); }
    const AdSettings* GetSettings() const { return Settings(); }
    /// This platform's placement names.
    const IMediationSettings& GetAdSettings() const;
    bool IsInitialized() const;
    bool IsPayUser() const;
    bool IsOnlyRewardedAds() const { return IsPayUser(); }
    /// Payers, and players who watched more than 200 rewarded ads, get the payer caps.
    bool IsViewLimitedOrPayUser() const;

    // Readiness

    bool IsAdChestPlacementReady() const;
    bool IsAdEnergyRewardReadyToShow() const;
    bool IsAdBoosterRewardReadyToShow(int currentLevel, const LevelSettings& levelSettings) const;
    bool IsAdExtraTimeRewardReadyToShow(int currentLevel, const LevelSettings& levelSettings) const;
    bool IsAdDoubleRewardReadyToShow(int currentLevel) const;
    bool IsAdDoubleChestRewardReadyToShow(int currentLevel) const;
    bool IsAdInterstitialReadyToShow(int currentLevel) const;
    bool InterstitialIsAllowedByLevelAlternation(const AdInterstitial& record) const;

    // Shows

    Promise<AdShowResult> ShowAdChestAds(const AnalyticsItems& reward);
    Promise<AdShowResult> ShowAdEnergyReward(const AnalyticsItems& reward);
    Promise<AdShowResult> ShowAdBoosterReward(const AnalyticsItems& reward);
    Promise<AdShowResult> ShowAdExtraTimeReward(const AnalyticsItems& reward);
    Promise<AdShowResult> ShowAdDoubleReward(int currentLevel, const AnalyticsItems& reward);
    Promise<AdShowResult> ShowAdChestDoubleReward(const AnalyticsItems& reward);
    Promise<AdShowResult> ShowInterstitial();
    Promise<AdShowResult> ShowRewardedAd(const std::string& placement, EAdPlacement adPlacement,
                                         const AnalyticsItems& reward);
    Promise<AdShowResult> ShowInterstitialAd(const std::string& placement, EAdPlacement adPlacement);
    /// Shows an interstitial when the rules allow one now.
    void TryShowInterstitial();

    void RegisterIAP(double price);
    void RegisterDLC(const std::string& id);
    /// The player started a level without the booster offer.
    void OnAdBoosterSkip() {}

    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;

    void OnLiveOpsInitialized(const BalancySmartObjectsInitializedSignal& signal);
    void OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnABTestSettingsChanged(const ABTestSettingsChangedSignal& signal);
    void OnPremiumPurchase(const PremiumMarketIAPPurchaseSignal& signal);
    void OnDevModeCommand(const DevModeCommandSignal& signal);

    void ChooseSettings();
    bool IsAllowedByDailyCap(bool hasCountInDay, int countInDayForPayers, int countInDay, int count) const;
    double SecondsSince(double stamp) const;
    bool IsBackEndReady(AdTypes type, const std::string& placement) const;
    /// Adds one to a daily counter once the show has succeeded.
    Promise<AdShowResult> CountOnSuccess(Promise<AdShowResult> show, int AdsCounterData::* counter);

    std::unique_ptr<AdSettings> _settings;
    AdsCounterData _adsCounterData;
    bool _adsCounterInitialized = false;
    bool _onlyRewardedAds = true;
    GameState _lastInterstitialShowState = GameState::Empty;

    Inject<AnalyticsUserProperties> _analyticsUserProperties;
    Inject<BackendManager> _backendManager;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<SignalBus> _signalBus;
    Inject<IAdSystem> _adSystem;
    Inject<ABTestManager> _abTestManager;
    Inject<IMediationSettings> _mediationSettings;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<GameManager> _gameManager;
    Inject<LiveOpsAdClient> _liveOpsClient;
};

}  // namespace Game
