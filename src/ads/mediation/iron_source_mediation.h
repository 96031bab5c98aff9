#pragma once

#include <memory>
#include <optional>

#include "ads/mediation/i_ad_system.h"
#include "core/prelude.h"

namespace Services {
class IMediationSdk;
}

namespace Game {

class AdListener;
class BackendManager;
class BotSystem;
class IMediationSettings;
class ISaveManager;
class SDKAvailabilityManager;
struct ApplicationPauseSignal;
struct GameStateChangedSignal;
struct NetworkStatusChangedSignal;

/// The ad back end of the outside mediation service. It starts the service only when the backend's switch for it is
/// on, keeps ads loading (at the start, on each network change, a rewarded video in the menu, an interstitial while
/// boosters are applied), and tracks one show at a time with a listener that settles its promise.
///
/// An interstitial ends `Skipped`, never `Success`; a rewarded video ends `Success` only when its reward comes before
/// its close. Starting a show, or any network change, fails the show still pending. While the autoplay bot runs, a
/// show of a ready ad answers `Success` at once and shows nothing.
class IronSourceMediation final : public Service,
                                  public IThirdPartyAdSystem,
                                  public ILoadErrorProvider,
                                  public IDisposable {
public:
    ~IronSourceMediation() override;

    bool IsReady(AdTypes adTypes, const std::string& placement) override;
    Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                       const Engine::Json& eventProperties) override;
    Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) override;
    std::optional<AdImpressionData> GetImpressionData(EAdType type) override;
    bool IsInitialized() override { return _isInitialized; }
    void Initialize(bool onlyReward) override;
    void RegisterIAP(double /*price*/) override {}
    void RegisterDLC(const std::string& /*id*/) override {}

    std::optional<Torvane::AdError> InterstitialLoadError() const override;
    std::optional<Torvane::AdError> RewardedVideoLoadError() const override;

    void ReloadAd();
    void ClearCallbacks();
    void ReloadInterstitial();
    void ReloadRewardedVideo();

    void Dispose() override;

private:
    void Construct() override;

    void InitializeService();
    Promise<AdShowResult> Show(AdTypes adType, const std::string& placement);
    void OnNetworkStatusChanged(const NetworkStatusChangedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);

    std::string _gameId;
    bool _isInitialized = false;
    std::optional<Promise<AdShowResult>> _promise;
    std::shared_ptr<AdListener> _interstitialAdsListener;
    std::shared_ptr<AdListener> _rewardedAdsListener;

    Inject<SignalBus> _signalBus;
    Inject<IMediationSettings> _mediationSettings;
    Inject<BotSystem> _botSystem;
    Inject<SDKAvailabilityManager> _sdkAvailabilityManager;
    Inject<ISaveManager> _saveManager;
    Inject<BackendManager> _backendManager;
    Inject<Services::IMediationSdk> _sdk;
};

}  // namespace Game
