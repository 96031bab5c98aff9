#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/time_span.h"

namespace Torvane {

/// Constants of the ad mediation module.
struct AdSystemConfig {
    /// Sent with every watch event as "ad_module_version".
    static constexpr const char* Version = "6.3.2";
};

/// Base URL of the module's remote files, without a trailing "/"; asked anew before every remote request.
using RemoteUrlCallback = std::function<std::string()>;
/// The player's current date and time; only its calendar date counts.
using GameTimeCallback = std::function<Engine::DateTime()>;
/// Sends one product-analytics event; `parameters` is an object of properties.
using AmplitudeLogEventCallback = std::function<void(const std::string& eventName, const Engine::Json& parameters)>;
/// Sends one attribution event; the module passes an empty object.
using AppsFlyerLogEventCallback = std::function<void(const std::string& eventName, const Engine::Json& parameters)>;
using SetUserPropertyCallback = std::function<void(const std::string& propertyName, const std::string& propertyValue)>;
/// Whether the module may show ads and run its downloads.
using IsFeatureEnabledCallback = std::function<bool()>;
/// Keeps the watch history's JSON so that the host can hand it back through `LoadGlobalState` at the next start.
using SaveCallback = std::function<void(const std::string& json)>;
using IsPlayerPayerCallback = std::function<bool()>;
/// The player's total spending, in the unit of the configuration's `WhaleRevenue`.
using TotalMoneySpentCallback = std::function<float()>;
/// Whether the app with this store id is installed on the device.
using IsAppInstalledCallback = std::function<bool(const std::string& appId)>;
/// Whether the in-house ad network may be used; asked on every readiness check and show.
using IsAdNetworkEnabledCallback = std::function<bool()>;

/// Everything that the ad mediation module needs of its host: clock, save, analytics sinks, purchase facts, the remote
/// base URL and the feature switches. Read-only once made; the module calls every callback on the main thread.
///
/// The first three callbacks have no default (an absent one skips what needs it). A time span left empty takes its
/// default, while one that is given, zero included, is used as it is.
class AdSystemSettings {
public:
    struct Defaults {
        static constexpr bool SendInternalAdWatchEvents = false;
        static constexpr bool SendThirdPartyAdWatchEvents = false;
        static constexpr bool IsRemoteAssetDownloadEnabled = false;
        static constexpr bool DownloadRemoteConfigImmediately = true;
        static constexpr bool UseETagCaching = true;
        static constexpr bool ValidateEmbeddedResourcesInEditor = true;
        static constexpr bool UseEditorResources = false;
        static constexpr Engine::TimeSpan RemoteConfigFailRetryInterval = Engine::TimeSpan::FromMinutes(15);
        static constexpr Engine::TimeSpan RemoteConfigSuccessRetryInterval = Engine::TimeSpan::FromHours(1);
        static constexpr Engine::TimeSpan RemoteResourceFailRetryInterval = Engine::TimeSpan::FromMinutes(3);
        static constexpr Engine::TimeSpan ConnectionRetryInterval = Engine::TimeSpan::FromSeconds(3);

        /// The current UTC date and time.
        static const Torvane::GameTimeCallback& GameTimeCallback();
        static const Torvane::IsFeatureEnabledCallback& IsFeatureEnabledCallback();
        static const Torvane::IsAppInstalledCallback& IsAppInstalledCallback();
        static const Torvane::IsAdNetworkEnabledCallback& IsAdNetworkEnabledCallback();
    };

    AdSystemSettings(Torvane::AppsFlyerLogEventCallback appsFlyerLogEventCallback,
                     Torvane::IsPlayerPayerCallback isPlayerPayerCallback,
                     Torvane::TotalMoneySpentCallback totalMoneySpentCallback,
                     Torvane::AmplitudeLogEventCallback amplitudeLogEventCallback = {},
                     Torvane::SetUserPropertyCallback setUserPropertyCallback = {},
                     bool sendInternalAdWatchEvents = Defaults::SendInternalAdWatchEvents,
                     bool sendThirdPartyAdWatchEvents = Defaults::SendThirdPartyAdWatchEvents,
                     bool isRemoteAssetDownloadEnabled = Defaults::IsRemoteAssetDownloadEnabled,
                     bool downloadRemoteConfigImmediately = Defaults::DownloadRemoteConfigImmediately,
                     std::optional<Engine::TimeSpan> remoteConfigFailRetryInterval = {},
                     std::optional<Engine::TimeSpan> remoteConfigSuccessRetryInterval = {},
                     std::optional<Engine::TimeSpan> remoteResourceFailRetryInterval = {},
                     std::optional<Engine::TimeSpan> connectionRetryInterval = {},
                     bool useETagCaching = Defaults::UseETagCaching,
                     bool validateEmbeddedResourcesInEditor = Defaults::ValidateEmbeddedResourcesInEditor,
                     bool useEditorResources = Defaults::UseEditorResources,
                     Torvane::RemoteUrlCallback remoteUrlCallback = {}, Torvane::GameTimeCallback gameTimeCallback = {},
                     Torvane::IsFeatureEnabledCallback isFeatureEnabledCallback = {},
                     Torvane::SaveCallback saveCallback = {},
                     Torvane::IsAppInstalledCallback isAppInstalledCallback = {},
                     Torvane::IsAdNetworkEnabledCallback isAdNetworkEnabledCallback = {});

    /// Absent: the milestone events are skipped.
    const Torvane::AppsFlyerLogEventCallback& AppsFlyerLogEventCallback() const { return _appsFlyerLogEventCallback; }
    /// Absent: never a payer.
    const Torvane::IsPlayerPayerCallback& IsPlayerPayerCallback() const { return _isPlayerPayerCallback; }
    /// Absent: never a whale.
    const Torvane::TotalMoneySpentCallback& TotalMoneySpentCallback() const { return _totalMoneySpentCallback; }
    /// Absent: no watch event is sent.
    const Torvane::AmplitudeLogEventCallback& AmplitudeLogEventCallback() const { return _amplitudeLogEventCallback; }
    /// Absent: no user property is set.
    const Torvane::SetUserPropertyCallback& SetUserPropertyCallback() const { return _setUserPropertyCallback; }
    /// Watch events for the module's own ads and for in-house network ads.
    bool SendInternalAdWatchEvents() const { return _sendInternalAdWatchEvents; }
    /// Watch events for the ads that the host shows elsewhere and reports.
    bool SendThirdPartyAdWatchEvents() const { return _sendThirdPartyAdWatchEvents; }
    /// The remote configuration and the remote pictures and videos may be downloaded.
    bool IsRemoteAssetDownloadEnabled() const { return _isRemoteAssetDownloadEnabled; }
    /// Whether a configuration request made before the first frame may start.
    bool DownloadRemoteConfigImmediately() const { return _downloadRemoteConfigImmediately; }
    Engine::TimeSpan RemoteConfigFailRetryInterval() const { return _remoteConfigFailRetryInterval; }
    /// Also after an "unchanged" answer.
    Engine::TimeSpan RemoteConfigSuccessRetryInterval() const { return _remoteConfigSuccessRetryInterval; }
    Engine::TimeSpan RemoteResourceFailRetryInterval() const { return _remoteResourceFailRetryInterval; }
    /// Wait before downloads resume once the internet is reachable again.
    Engine::TimeSpan ConnectionRetryInterval() const { return _connectionRetryInterval; }
    /// The configuration request carries the cached ETag, and "unchanged" reuses the cached text.
    bool UseETagCaching() const { return _useETagCaching; }
    /// Authoring-time switches; a build of the game has no authoring mode, so they have no effect.
    bool ValidateEmbeddedResourcesInEditor() const { return _validateEmbeddedResourcesInEditor; }
    bool UseEditorResources() const { return _useEditorResources; }
    /// Absent: nothing remote is loaded.
    const Torvane::RemoteUrlCallback& RemoteUrlCallback() const { return _remoteUrlCallback; }
    const Torvane::GameTimeCallback& GameTimeCallback() const { return _gameTimeCallback; }
    /// The module's master switch.
    const Torvane::IsFeatureEnabledCallback& IsFeatureEnabledCallback() const { return _isFeatureEnabledCallback; }
    /// Absent: the module keeps the history in the preferences store itself.
    const Torvane::SaveCallback& SaveCallback() const { return _saveCallback; }
    const Torvane::IsAppInstalledCallback& IsAppInstalledCallback() const { return _isAppInstalledCallback; }
    const Torvane::IsAdNetworkEnabledCallback& IsAdNetworkEnabledCallback() const {
        return _isAdNetworkEnabledCallback;
    }

private:
    Torvane::AppsFlyerLogEventCallback _appsFlyerLogEventCallback;
    Torvane::IsPlayerPayerCallback _isPlayerPayerCallback;
    Torvane::TotalMoneySpentCallback _totalMoneySpentCallback;
    Torvane::AmplitudeLogEventCallback _amplitudeLogEventCallback;
    Torvane::SetUserPropertyCallback _setUserPropertyCallback;
    bool _sendInternalAdWatchEvents;
    bool _sendThirdPartyAdWatchEvents;
    bool _isRemoteAssetDownloadEnabled;
    bool _downloadRemoteConfigImmediately;
    Engine::TimeSpan _remoteConfigFailRetryInterval;
    Engine::TimeSpan _remoteConfigSuccessRetryInterval;
    Engine::TimeSpan _remoteResourceFailRetryInterval;
    Engine::TimeSpan _connectionRetryInterval;
    bool _useETagCaching;
    bool _validateEmbeddedResourcesInEditor;
    bool _useEditorResources;
    Torvane::RemoteUrlCallback _remoteUrlCallback;
    Torvane::GameTimeCallback _gameTimeCallback;
    Torvane::IsFeatureEnabledCallback _isFeatureEnabledCallback;
    Torvane::SaveCallback _saveCallback;
    Torvane::IsAppInstalledCallback _isAppInstalledCallback;
    Torvane::IsAdNetworkEnabledCallback _isAdNetworkEnabledCallback;
};

}  // namespace Torvane
