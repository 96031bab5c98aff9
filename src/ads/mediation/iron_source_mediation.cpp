/*
 * Drives the mediation SDK for rewarded and interstitial ads and turns the outcome of each show
 * into a promise. `Construct` stores the game id that `Initialize` later passes to the SDK. Each
 * show creates a listener that receives the promise, and that listener stays afterwards as the
 * source of impression data and load errors. `ClearCallbacks` ends this: it fails a pending
 * promise and drops both listeners, and it runs before each accepted show and each full reload.
 */
#include "ads/mediation/iron_source_mediation.h"

#include "ads/mediation/ad_listener.h"
#include "ads/mediation/mediation_settings.h"
#include "backend/backend_manager.h"
#include "config/sdk/sdk_availability_manager.h"
#include "content/network/network_signals.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "devtools/bot/bot_system.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/ads/mediation/mediation_sdk.h"

namespace Game {

namespace {

/// The service's segment of the players who see more ads.
constexpr const char* UserSegmentName = "MORE_ADS_V1";
/// The service's metadata key for the child-directed flag of the engine maker's own ad network.
constexpr const char* ChildDirectedMetaDataKey = "EngineAdNetwork_coppa";

}  // namespace

IronSourceMediation::~IronSourceMediation() = default;

void IronSourceMediation::Construct() {
    _gameId = _mediationSettings->GameId();
}

void IronSourceMediation::Initialize(bool /*onlyReward*/) {
    Log::Trace(GameLogTag::Ads, "IronSource: Initializing... IronSource v." + _sdk->GetPluginVersion());
    // With the switch off nothing is subscribed and `_isInitialized` stays false, so `IsReady`
    // answers false and every show resolves to `Failed` without reaching the SDK.
    if (!_sdkAvailabilityManager->GetSDKAvailability(SDKAvailabilityManager::SDKName::IronSource, false)) {
        Log::Trace(GameLogTag::Ads, "IronSource: Initialize skipped! Feature flag = false");
        return;
    }
    // The service starts before the first load is requested, and the ready flag is set last, so
    // shows are refused until all the steps are done.
    InitializeService();
    ReloadAd();
    _signalBus->Subscribe(this, &IronSourceMediation::OnNetworkStatusChanged);
    _signalBus->Subscribe(this, &IronSourceMediation::OnGameStateChanged);
    _signalBus->Subscribe(this, &IronSourceMediation::OnApplicationPause);
    _isInitialized = true;
    Log::Trace(GameLogTag::Ads, "IronSource: Initialized!");
}

void IronSourceMediation::InitializeService() {
    // Read once per initialization: a first purchase later in the run does not change the segment,
    // since `RegisterIAP` does nothing here.
    const bool isPayer = _saveManager->GetActiveStorage().GetIsPayUser();
    _sdk->SetSegment({.Name = UserSegmentName, .IsPaying = isPayer ? 1 : 0});
    _sdk->ValidateIntegration();
    _sdk->Init(_gameId);
    _sdk->SetMetaData(ChildDirectedMetaDataKey, "false");
    // The outcome of this start is only logged, so a failure does not hold back the ads. Both
    // callbacks capture nothing and therefore do not depend on the lifetime of this object.
    Services::AdQualityConfig config{
        .UserId = _backendManager->AuthDescription().userDescription.id,
        .IsTestMode = false,
        .LogLevel = Services::MediationLogLevel::Info,
        .OnInitSuccess = [] { Log::Trace(GameLogTag::Ads, "AdQualitySdkInitCallback: adQualitySdkInitSuccess"); },
        .OnInitFailed =
            [](const Services::AdQualityInitError& error) {
                Log::TraceFormat(GameLogTag::Ads,
                                 "AdQualitySdkInitCallback:: adQualitySdkInitFailed '{0}' message: '{1}'", error.Name,
                                 error.Message);
            },
    };
    _sdk->InitAdQuality(_gameId, std::move(config));
}

bool IronSourceMediation::IsReady(AdTypes adTypes, const std::string& /*placement*/) {
    if (Configs::Get().IsEditor || !_isInitialized) {
        return false;
    }
    // Any type other than `Rewarded` is answered with the state of the interstitial. The placement
    // plays no part.
    return adTypes == AdTypes::Rewarded ? _sdk->IsRewardedVideoAvailable() : _sdk->IsInterstitialReady();
}

Promise<AdShowResult> IronSourceMediation::ShowRewarded(AdTypes adType, const std::string& placement,
                                                        const Engine::Json& /*eventProperties*/) {
    return Show(adType, placement);
}

Promise<AdShowResult> IronSourceMediation::ShowInterstitial(AdTypes adType, const std::string& placement) {
    return Show(adType, placement);
}

Promise<AdShowResult> IronSourceMediation::Show(AdTypes adType, const std::string& placement) {
    // The refusal comes before `ClearCallbacks`, so asking for an ad that is not ready leaves an
    // earlier pending show and its listener untouched.
    if (!IsReady(adType, placement)) {
        Log::Trace(GameLogTag::Ads, "IronSource: Rewarded ads isn't ready, return Failed result");
        return Promise<AdShowResult>::Resolved(AdShowResult::Failed());
    }
    ClearCallbacks();
    const Promise<AdShowResult> promise;
    // Kept so that `ClearCallbacks` can fail this show if another show or a reload comes before
    // its end.
    _promise = promise;
    // The bot gets a separate promise that is already resolved. The one in `_promise` was handed
    // to nobody, so its later failure reaches no caller. No listener exists after this path, so
    // there is no impression data either.
    if (_botSystem->IsEnabled()) {
        return Promise<AdShowResult>::Resolved(AdShowResult::Success());
    }
    Log::Trace(GameLogTag::Ads, "IronSource: Show placement: " + placement);
    switch (adType) {
        case AdTypes::Rewarded:
            // The listener is made before the SDK is told to show, so that it is in place for
            // events raised during that call.
            _rewardedAdsListener = std::make_shared<RewardedAdsListener>(*_sdk, promise);
            _sdk->ShowRewardedVideo();
            break;
        case AdTypes::Interstitial:
            _interstitialAdsListener = std::make_shared<InterstitialAdsListener>(*_sdk, promise);
            _sdk->ShowInterstitial();
            break;
        default:
            // Settled here because no listener exists for such a type, and the caller would
            // otherwise wait forever.
            promise.Resolve(AdShowResult::Failed());
            break;
    }
    return promise;
}

std::optional<AdImpressionData> IronSourceMediation::GetImpressionData(EAdType type) {
    // Any type but `Interstitial` reads the rewarded listener. Since a new show drops both
    // listeners, the impression of a rewarded video is gone once an interstitial starts, so it has
    // to be read before then.
    const std::shared_ptr<AdListener>& listener =
        type == EAdType::Interstitial ? _interstitialAdsListener : _rewardedAdsListener;
    return listener ? listener->ImpressionData : std::nullopt;
}

// The error lives in the listener of the last interstitial show, so there is none before the first
// such show or after `ClearCallbacks`.
std::optional<Torvane::AdError> IronSourceMediation::InterstitialLoadError() const {
    return _interstitialAdsListener ? _interstitialAdsListener->LoadError : std::nullopt;
}

std::optional<Torvane::AdError> IronSourceMediation::RewardedVideoLoadError() const {
    return _rewardedAdsListener ? _rewardedAdsListener->LoadError : std::nullopt;
}

// Unlike the two reloads below, this one does not check for an available ad first, and it discards
// the listeners along with the impression data of the last show.
void IronSourceMediation::ReloadAd() {
    ClearCallbacks();
    _sdk->LoadDemandOnlyRewardedVideo("");
}

// Does nothing while a video is available, so it can be called on every return to the menu without
// repeating the request.
void IronSourceMediation::ReloadRewardedVideo() {
    if (!_sdk->IsRewardedVideoAvailable()) {
        Log::Trace(GameLogTag::Ads, "IronSource: Reload rewarded video");
        _sdk->LoadRewardedVideo();
    }
}

void IronSourceMediation::ReloadInterstitial() {
    if (!_sdk->IsInterstitialReady()) {
        Log::Trace(GameLogTag::Ads, "IronSource: Reload interstitial");
        _sdk->LoadInterstitial();
    }
}

void IronSourceMediation::ClearCallbacks() {
    if (_promise && _promise->IsPending()) {
        // Resolving through a copy keeps the promise alive even if code waiting on it starts
        // another show and overwrites `_promise`. The member is not reset; the pending check makes
        // a second call pass over it.
        const Promise<AdShowResult> pending = *_promise;
        pending.Resolve(AdShowResult::Failed());
    }
    // Dropped listeners stop listening at once; one that is inside its own handler lives on until it returns.
    for (std::shared_ptr<AdListener>* listener : {&_interstitialAdsListener, &_rewardedAdsListener}) {
        if (*listener) {
            (*listener)->Dispose();
            listener->reset();
        }
    }
}

void IronSourceMediation::OnNetworkStatusChanged(const NetworkStatusChangedSignal& /*signal*/) {
    ReloadAd();
}

void IronSourceMediation::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Menu) {
        ReloadRewardedVideo();
    } else if (signal.NewGameState == GameState::BoosterApplying) {
        ReloadInterstitial();
    }
}

void IronSourceMediation::OnApplicationPause(const ApplicationPauseSignal& signal) {
    Log::TraceFormat(GameLogTag::Ads, "IronSource: Application pause = {0}", signal.Flag);
    _sdk->OnApplicationPause(signal.Flag);
}

void IronSourceMediation::Dispose() {
    // The bus was given this object in `Initialize`, so the subscriptions have to end before it is
    // destroyed.
    _signalBus->UnsubscribeAll(this);
}

}  // namespace Game
