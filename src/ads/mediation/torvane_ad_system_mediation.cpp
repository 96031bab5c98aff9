/*
 * Adapts the maker's ad module to the game's ad interface. Initialize builds the module from
 * settings whose callbacks reach into saves, analytics and game time; Start subscribes to its
 * closed events, starts it and restores its history. A show stores one pending promise, which the
 * matching closed event, a refused start or the next show settles. Until Initialize has run and
 * again after Dispose there is no module: readiness is then false, shows fail at once and
 * registrations do nothing.
 */
#include "ads/mediation/torvane_ad_system_mediation.h"

#include "ads/common/ad_common_settings.h"
#include "ads/mediation/ad_window_host.h"
#include "ads/mediation/app_detect.h"
#include "ads/module/ad_system_factory.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/i_ad_system.h"
#include "ads/network/ad_network_settings.h"
#include "analytics/analytics_user_properties.h"
#include "analytics/i_amplitude_analytics_system.h"
#include "analytics/i_apps_flyer_analytics_system.h"
#include "content/network/network_time_manager.h"
#include "core/context/configs.h"
#include "core/context/game_version.h"
#include "engine/device/device.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

constexpr SaveKey<std::string> AdSystemState{TorvaneAdSystemMediation::AdSystemSaveKey};

}  // namespace

// Shared by all instances and read by a callback each time the module asks, so a change also
// reaches a module that is already running.
bool TorvaneAdSystemMediation::IsAdNetworkEnabled = true;

std::string TorvaneAdSystemMediation::Platform() {
    // The machine's own platform, not the store that the build reports: a desktop is a tester's machine.
    const std::string& platform = Engine::Device::Facts().Platform;
    // The match is exact and case-sensitive: "ios" would end as "QA".
    if (platform == "Android") {
        return "Android";
    }
    if (platform == "iOS") {
        return "IOS";
    }
    if (platform == "macOS") {
        return "MAC";
    }
    if (platform == "WindowsStore64") {
        return "MS";
    }
    return "QA";
}

TorvaneAdSystemMediation::TorvaneAdSystemMediation(std::string moduleUrl, AdSystemMediationInfo info)
    : _moduleUrl(std::move(moduleUrl)), _info(info) {
    // The flag is static, so the instance constructed last decides for all.
    IsAdNetworkEnabled = _info.UseAdNetwork;
}

// Defined here because the header only forward-declares the module types, and unique_ptr needs the
// complete types to delete them.
TorvaneAdSystemMediation::~TorvaneAdSystemMediation() = default;

void TorvaneAdSystemMediation::Initialize(bool /*onlyRewarded*/) {
    Start(InitAdSystem());
}

void TorvaneAdSystemMediation::Start(std::unique_ptr<Torvane::IAdSystem> adSystem) {
    _adSystem = std::move(adSystem);
    // Subscribed before Init, so that no closed event can be missed. An interstitial that closes
    // is reported as skipped, never as a success.
    _interstitialClosedListener = _adSystem->OnInterstitialAdClosedEvent().Add([this] { Settle(SkippedAdShowResult); });
    // Only a consumed rewarded video is a success; one closed early is skipped.
    _rewardedClosedListener = _adSystem->OnRewardedVideoClosedEvent().Add(
        [this](bool consumed) { Settle(consumed ? SuccessAdShowResult : SkippedAdShowResult); });
    _adSystem->Init();
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // The module gets a save callback from MakeSystemSettings, so its Init does not read a history
    // itself and it has to be handed over here. Without a saved entry an empty string is passed.
    _adSystem->LoadGlobalState(save.Has(AdSystemState.Name) ? save.Read(AdSystemState) : std::string());
}

std::unique_ptr<Torvane::IAdSystem> TorvaneAdSystemMediation::InitAdSystem() {
    const std::shared_ptr<Torvane::AdWindowManager>& windowManager = _windowHost->WindowManager();
    // The settings are members declared before `_adSystem`, so they are destroyed after the module
    // that was built from them. The last argument is inverted: UseBidExchange true is passed as
    // false.
    _networkSettings = std::make_unique<Torvane::AdNetworkSettings>(
        Platform(), Torvane::ModeCallback{}, Torvane::ModeCallback{}, std::nullopt, nullptr, nullptr, windowManager,
        [] { return std::optional<bool>(IsAdvertisingTrackingEnabled); }, std::nullopt, std::nullopt,
        Torvane::UserIdCallback{}, std::nullopt, Torvane::OpenUrlCallback{}, Torvane::IpResolvedCallback{}, true, false,
        !_info.UseBidExchange);
    _systemSettings = std::make_unique<Torvane::AdSystemSettings>(MakeSystemSettings());
    return Torvane::AdSystemFactory::Create(_windowHost->CommonSettings(), *_systemSettings, *_networkSettings,
                                            _windowHost->WindowSettings(), *windowManager);
}

// The callbacks capture this object, so the module must not call them after it is gone. Each asks
// for the active save storage when it runs, not when it is made, and so follows a change of
// storage.
Torvane::AdSystemSettings TorvaneAdSystemMediation::MakeSystemSettings() {
    auto appsFlyer = [this](const std::string& eventName, const Engine::Json& parameters) {
        _appsFlyer->LogEvent(eventName, parameters);
    };
    // One purchase is enough to count as a payer, whatever it cost.
    auto isPayer = [this] { return _saveManager->GetActiveStorage().GetNumberOfPurchase() > 0; };
    auto totalSpent = [this] { return _saveManager->GetActiveStorage().GetTotalRevenue(); };
    auto amplitude = [this](const std::string& eventName, const Engine::Json& parameters) {
        _amplitude->LogEvent(eventName, parameters);
    };
    // The module names one property; the whole table goes out, so that it reaches the service in one piece.
    auto setUserProperty = [this](const std::string& /*name*/, const std::string& /*value*/) {
        _amplitude->UpdateUserProperties(_analyticsUserProperties->GetJson());
    };
    // A URL given at construction wins; otherwise the address is built anew at each request.
    auto remoteUrl = [this] { return _moduleUrl.empty() ? ContentServerModuleUrl() : _moduleUrl; };
    auto gameTime = [this] { return _networkTimeManager->GetUTCDateTimeWithTimeZone(); };
    // It goes out with the next save; the module asks for no save of its own.
    auto save = [this](const std::string& json) { _saveManager->GetActiveStorage().Write(AdSystemState, json); };
    auto isAppInstalled = [](const std::string& appId) { return Tvn::AppDetect::IsAppInstalled(appId, false); };
    return Torvane::AdSystemSettings(
        std::move(appsFlyer), std::move(isPayer), std::move(totalSpent), std::move(amplitude),
        std::move(setUserProperty), true, true, true, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        true, true, false, std::move(remoteUrl), std::move(gameTime), [] { return true; }, std::move(save),
        std::move(isAppInstalled), [] { return IsAdNetworkEnabled; });
}

std::string TorvaneAdSystemMediation::ContentServerModuleUrl() const {
    const UrlSettings& urls = Configs::Get().Urls;
    // Nothing is put between server and version, so the server setting has to bring its own
    // separator. Server "S/", version "1.2" and directory "D" give "S/1.2/ads/D"; with no
    // directory the result is "S/1.2/ads".
    std::string url = urls.UrlGcdnPackServer + _gameVersion->Version + "/ads";
    if (!urls.S3PlatformDirectory.empty()) {
        url += "/" + urls.S3PlatformDirectory;
    }
    return url;
}

bool TorvaneAdSystemMediation::ShouldShowNextAd(AdTypes adType) {
    if (!_adSystem) {
        return false;
    }
    switch (adType) {
        case AdTypes::Rewarded:
            return _adSystem->ShouldShowNextRewardedVideo();
        case AdTypes::Interstitial:
            return _adSystem->ShouldShowNextInterstitial();
        // Any other type never has a turn, just as IsReady never reports it ready.
        default:
            return false;
    }
}

void TorvaneAdSystemMediation::TrackThirdPartyAdWatched(AdTypes adType, const std::string& placementName) {
    if (!_adSystem) {
        return;
    }
    if (adType == AdTypes::Rewarded) {
        _adSystem->TrackThirdPartyRewardedWatched(placementName);
    } else if (adType == AdTypes::Interstitial) {
        _adSystem->TrackThirdPartyInterstitialWatched(placementName);
    }
}

// The placement plays no part: the module answers per ad kind.
bool TorvaneAdSystemMediation::IsReady(AdTypes adTypes, const std::string& /*placement*/) {
    if (!_adSystem) {
        return false;
    }
    switch (adTypes) {
        case AdTypes::Rewarded:
            return _adSystem->IsRewardedVideoReady();
        case AdTypes::Interstitial:
            return _adSystem->IsInterstitialReady();
        default:
            return false;
    }
}

// Keeps at most one show pending. An older one is failed before the new promise is stored, so its
// caller is not left waiting and the next closed event belongs to the new show. The returned
// promise and the stored one share their state, which is how Settle reaches the caller.
Promise<AdShowResult> TorvaneAdSystemMediation::StartShow() {
    if (_promise && _promise->IsPending()) {
        const Promise<AdShowResult> previous = *_promise;
        previous.Resolve(FailedAdShowResult);
    }
    const Promise<AdShowResult> promise;
    _promise = promise;
    return promise;
}

Promise<AdShowResult> TorvaneAdSystemMediation::ShowRewarded(AdTypes /*adType*/, const std::string& placement,
                                                             const Engine::Json& eventProperties) {
    // Checked before StartShow, so that a refused request does not fail a show that is still
    // pending.
    if (!_adSystem || !_adSystem->IsRewardedVideoReady()) {
        return Promise<AdShowResult>::Resolved(FailedAdShowResult);
    }
    const Promise<AdShowResult> promise = StartShow();
    // The properties are captured by value because the module may ask for them when the ad closes,
    // long after the caller's reference has ended.
    const bool isStarted = _adSystem->TryShowRewardedVideo(
        placement, true, IsThirdPartyAdsAvailable, [eventProperties] { return eventProperties; }, LatestError);
    if (!isStarted) {
        Settle(FailedAdShowResult);
    }
    // The local promise is returned rather than `_promise`: an ad that ends during the call may
    // already have started another show and replaced the member.
    return promise;
}

Promise<AdShowResult> TorvaneAdSystemMediation::ShowInterstitial(AdTypes /*adType*/, const std::string& placement) {
    if (!_adSystem || !_adSystem->IsInterstitialReady()) {
        return Promise<AdShowResult>::Resolved(FailedAdShowResult);
    }
    const Promise<AdShowResult> promise = StartShow();
    // A refused start brings no closed event, so the promise has to be settled here.
    if (!_adSystem->TryShowInterstitial(placement, true, IsThirdPartyAdsAvailable, LatestError)) {
        Settle(FailedAdShowResult);
    }
    return promise;
}

void TorvaneAdSystemMediation::Settle(AdShowResult result) {
    if (!_promise || !_promise->IsPending()) {
        return;
    }
    // Settling may start the next show, which replaces the stored promise.
    const Promise<AdShowResult> promise = *_promise;
    promise.Resolve(result);
}

void TorvaneAdSystemMediation::RegisterIAP(double price) {
    if (_adSystem) {
        _adSystem->RegisterIAP(price);
    }
}

void TorvaneAdSystemMediation::RegisterDLC(const std::string& id) {
    if (_adSystem) {
        _adSystem->RegisterDLC(id);
    }
}

void TorvaneAdSystemMediation::Dispose() {
    if (!_adSystem) {
        return;
    }
    // The listeners go first, so nothing that happens during Destroy can call back into this
    // object. Resetting the pointer makes a second Dispose do nothing.
    _adSystem->OnInterstitialAdClosedEvent().Remove(_interstitialClosedListener);
    _adSystem->OnRewardedVideoClosedEvent().Remove(_rewardedClosedListener);
    _adSystem->Destroy();
    _adSystem.reset();
}

}  // namespace Game
