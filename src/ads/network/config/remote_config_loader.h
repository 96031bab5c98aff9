#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/network/config/ad_app_config.h"
#include "engine/async/routine.h"

namespace Engine {
struct HttpResponse;
}

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;
class AppConfigProvider;
class CdnConfigurator;

/// Called once: whether the switch arrived, and the switch.
using RemoteConfigReadyCallback = std::function<void(bool success, const std::optional<RemoteConfig>& remoteConfig)>;

/// Downloads the app's remote switch from the maker's ad CDN, once a run, without retry or stored copy.
class RemoteConfigLoader {
public:
    /// The largest switch that is read.
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;

    RemoteConfigLoader(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                       const CdnConfigurator& cdnConfigurator, AppConfigProvider& configProvider,
                       AdNetworkHelper& helper);

    /// At once without an app config, else after the download.
    void LoadRemoteConfig(RemoteConfigReadyCallback onConfigReady);

    /// The switch's address for an app name: blanks become underscores.
    std::string ConfigUrl(const std::string& appName) const;

private:
    Engine::Routine LoadRemoteConfigRoutine(std::string url, RemoteConfigReadyCallback onConfigReady);
    void OnRequestFinished(const std::string& url, const Engine::HttpResponse& response,
                           const RemoteConfigReadyCallback& onConfigReady);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    const CdnConfigurator& _cdnConfigurator;
    AppConfigProvider& _configProvider;
    AdNetworkHelper& _helper;
};

}  // namespace Torvane
