#pragma once

#include <memory>
#include <optional>

#include "ads/mediation/ad_system_mediation_info.h"
#include "ads/mediation/i_ad_system.h"
#include "core/prelude.h"

namespace Torvane {
class AdNetworkSettings;
class AdSystemSettings;
class IAdSystem;
}  // namespace Torvane

namespace Game {

class AdWindowHost;
class AnalyticsUserProperties;
class IAmplitudeAnalyticsSystem;
class IAppsFlyerAnalyticsSystem;
class ISaveManager;
class NetworkTimeManager;
struct GameVersion;

/// The game's ad back end over the maker's own ad mediation module: it builds the module with what it needs of the
/// game, and turns the module's closed events into show results, each marked as an internal ad.
class TorvaneAdSystemMediation final : public Service, public IAdSystem, public IDisposable {
public:
    /// The save key of the module's watch history.
    static constexpr const char* AdSystemSaveKey = "ad_system_state";
    static constexpr AdShowResult SuccessAdShowResult{AdShowResult::ResultState::Success, true};
    static constexpr AdShowResult SkippedAdShowResult{AdShowResult::ResultState::Skipped, true};
    static constexpr AdShowResult FailedAdShowResult{AdShowResult::ResultState::Failed, true};

    /// Whether the module may use the in-house ad network; every construction sets it from its choice.
    static bool IsAdNetworkEnabled;
    static constexpr bool IsAdvertisingTrackingEnabled = true;
    /// The platform's name for the ad packages: "Android", "IOS", "MAC", "MS", or "QA" for any other.
    static std::string Platform();

    /// The module's content comes from `moduleUrl` (no closing "/"); empty leaves it to the content server's folder.
    /// `info` says whether it also asks the in-house network, and through which source.
    explicit TorvaneAdSystemMediation(std::string moduleUrl = {}, AdSystemMediationInfo info = {});
    ~TorvaneAdSystemMediation() override;

    /// Set before each show by the combining back end: whether an outside ad was there, and why not.
    bool IsThirdPartyAdsAvailable = false;
    std::optional<Torvane::AdError> LatestError;

    bool ShouldShowNextAd(AdTypes adType);
    void TrackThirdPartyAdWatched(AdTypes adType, const std::string& placementName);

    bool IsReady(AdTypes adTypes, const std::string& placement) override;
    Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                       const Engine::Json& eventProperties) override;
    Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) override;
    std::optional<AdImpressionData> GetImpressionData(EAdType /*type*/) override { return std::nullopt; }
    bool IsInitialized() override { return _adSystem != nullptr; }
    /// Builds the module and starts it.
    void Initialize(bool onlyRewarded) override;
    /// Takes over a module that is built: hears its closed events, starts it and hands it the saved watch history.
    void Start(std::unique_ptr<Torvane::IAdSystem> adSystem);
    void RegisterIAP(double price) override;
    void RegisterDLC(const std::string& id) override;

    void Dispose() override;

private:
    std::unique_ptr<Torvane::IAdSystem> InitAdSystem();
    Torvane::AdSystemSettings MakeSystemSettings();
    /// A pending show ends; a closed event without one is ignored.
    void Settle(AdShowResult result);
    Promise<AdShowResult> StartShow();

    /// The module's content folder on the content server of this version.
    std::string ContentServerModuleUrl() const;

    std::string _moduleUrl;
    AdSystemMediationInfo _info;
    std::unique_ptr<Torvane::AdNetworkSettings> _networkSettings;
    std::unique_ptr<Torvane::AdSystemSettings> _systemSettings;
    std::unique_ptr<Torvane::IAdSystem> _adSystem;
    std::optional<Promise<AdShowResult>> _promise;
    int _interstitialClosedListener = 0;
    int _rewardedClosedListener = 0;

    Inject<AdWindowHost> _windowHost;
    Inject<IAmplitudeAnalyticsSystem> _amplitude;
    Inject<AnalyticsUserProperties> _analyticsUserProperties;
    Inject<IAppsFlyerAnalyticsSystem> _appsFlyer;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<ISaveManager> _saveManager;
    Inject<GameVersion> _gameVersion;
};

}  // namespace Game
