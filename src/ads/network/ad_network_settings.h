#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ads/network/i_geo_resolver.h"
#include "ads/network/i_ip_resolver.h"

namespace Torvane {

class AdWindowManager;

/// The in-house network's own version, reported with its analytics and in its user agent.
struct AdNetworkConfig {
    static constexpr const char* Version = "2.3.11";
};

/// The host's user id, used in place of the advertising id.
using UserIdCallback = std::function<std::string()>;
/// True, false, or undecided.
using AdvertisingTrackingEnabledCallback = std::function<std::optional<bool>()>;
using ModeCallback = std::function<bool()>;
/// Opens the advertiser's page in place of the system's link opener.
using OpenUrlCallback = std::function<void(const std::string& url)>;

/// The default tracking permission: granted.
struct AdvertisingTrackingEnabledDefaultFactory {
    static std::optional<bool> IsAdvertisingTrackingEnabledCallback() { return true; }
};

/// What the host tells the in-house network when it builds it. Read-only once made.
class AdNetworkSettings {
public:
    /// What an absent setting becomes.
    struct Defaults {
        /// True inside the editor, which this engine has not: false.
        static bool IsTestModeCallback();
        static bool IsDebugModeCallback() { return false; }
        static constexpr float InterstitialCloseButtonShowDelay = 10;
        static std::optional<bool> IsAdvertisingTrackingEnabledCallback() {
            return AdvertisingTrackingEnabledDefaultFactory::IsAdvertisingTrackingEnabledCallback();
        }
        static constexpr float WebRequestTimeOut = 5;
        static constexpr float BackgroundWebRequestTimeOut = 30;
        static constexpr bool AlwaysResolveIp = true;
        static constexpr bool SendAmplitudeEvents = true;
        /// The shipped builds use the native-ads source; the bid exchange is for QA runs and tests.
        static constexpr bool UseEpomService = true;
    };

    /// Every argument after the platform may be left out; an absent one takes its default.
    explicit AdNetworkSettings(
        std::string platform, ModeCallback isTestModeCallback = {}, ModeCallback isDebugModeCallback = {},
        std::optional<float> interstitialCloseButtonShowDelay = {}, std::shared_ptr<IIpResolver> customIpResolver = {},
        std::shared_ptr<IGeoResolver> customGeoResolver = {},
        std::shared_ptr<AdWindowManager> customAdWindowManager = {},
        AdvertisingTrackingEnabledCallback isAdvertisingTrackingEnabledCallback = {},
        std::optional<float> webRequestTimeOut = {}, std::optional<float> backgroundWebRequestTimeOut = {},
        UserIdCallback userIdCallback = {}, std::optional<std::string> overrideAppStore = {},
        OpenUrlCallback customOpenUrlMethod = {}, IpResolvedCallback onIpResolved = {},
        bool alwaysResolveIp = Defaults::AlwaysResolveIp, bool sendAmplitudeEvents = Defaults::SendAmplitudeEvents,
        bool useEpomService = Defaults::UseEpomService);

    /// The key of the app table's entry; empty leaves the network unconfigured.
    const std::string& Platform() const { return _platform; }
    /// Read only by the bid-exchange source.
    const ModeCallback& IsTestModeCallback() const { return _isTestModeCallback; }
    const ModeCallback& IsDebugModeCallback() const { return _isDebugModeCallback; }
    /// Seconds before an interstitial's close button shows.
    float InterstitialCloseButtonShowDelay() const { return _interstitialCloseButtonShowDelay; }
    const std::shared_ptr<IIpResolver>& CustomIpResolver() const { return _customIpResolver; }
    const std::shared_ptr<IGeoResolver>& CustomGeoResolver() const { return _customGeoResolver; }
    const std::shared_ptr<AdWindowManager>& CustomAdWindowManager() const { return _customAdWindowManager; }
    const AdvertisingTrackingEnabledCallback& IsAdvertisingTrackingEnabledCallback() const {
        return _isAdvertisingTrackingEnabledCallback;
    }
    /// Seconds for ad requests, beacons and media downloads.
    float WebRequestTimeOut() const { return _webRequestTimeOut; }
    /// Seconds for the remote switch's download.
    float BackgroundWebRequestTimeOut() const { return _backgroundWebRequestTimeOut; }
    /// May be empty.
    const Torvane::UserIdCallback& UserIdCallback() const { return _userIdCallback; }
    /// Wins over the app table's store.
    const std::optional<std::string>& OverrideAppStore() const { return _overrideAppStore; }
    /// Whether the cache preloads ads at start and after each use.
    bool IsPreloadEnabled() const { return _isPreloadEnabled; }
    /// May be empty.
    const OpenUrlCallback& CustomOpenUrlMethod() const { return _customOpenUrlMethod; }
    /// May be empty.
    const IpResolvedCallback& OnIpResolved() const { return _onIpResolved; }
    /// Lets the address lookup run without a platform.
    bool AlwaysResolveIp() const { return _alwaysResolveIp; }
    /// Outside QA builds, analytics is sent only while this is on.
    bool SendAmplitudeEvents() const { return _sendAmplitudeEvents; }

    /// The native-ads source is the one built, else the bid-exchange one.
    bool UseEpomService() const { return _useEpomService; }
    /// The source's name, as the host and every analytics event know it: "epom", else "aroscop".
    std::string ServiceKey() const { return _useEpomService ? "epom" : "aroscop"; }
    /// The platform names a QA build.
    bool IsQa() const { return _platform.find("QA") != std::string::npos; }
    /// The product-analytics keys of the two kinds of build, from the deployment's settings.
    std::string AmplitudeApiKeyProd() const;
    std::string AmplitudeApiKeyQa() const;
    /// The countries whose players' events may be sent outside QA builds.
    std::set<std::string> WhitelistedCountriesForAmplitude() const { return {"US", "USA"}; }

private:
    std::string _platform;
    ModeCallback _isTestModeCallback;
    ModeCallback _isDebugModeCallback;
    float _interstitialCloseButtonShowDelay;
    std::shared_ptr<IIpResolver> _customIpResolver;
    std::shared_ptr<IGeoResolver> _customGeoResolver;
    std::shared_ptr<AdWindowManager> _customAdWindowManager;
    AdvertisingTrackingEnabledCallback _isAdvertisingTrackingEnabledCallback;
    float _webRequestTimeOut;
    float _backgroundWebRequestTimeOut;
    Torvane::UserIdCallback _userIdCallback;
    std::optional<std::string> _overrideAppStore;
    bool _isPreloadEnabled = true;
    OpenUrlCallback _customOpenUrlMethod;
    IpResolvedCallback _onIpResolved;
    bool _alwaysResolveIp;
    bool _sendAmplitudeEvents;
    bool _useEpomService;
};

}  // namespace Torvane
