#pragma once

#include <string>

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class AppConfigProvider;
class EndpointFactory;
class RegionDetector;

/// The bid-request URL: the endpoint of the user's region, "/", and the app's exchange id.
///
///     endpointManager.CreateRequestUrl();   // "http://brassvale.local/ads/exchange/us/brassvale-qa"
class EndpointManager {
public:
    EndpointManager(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                    RegionDetector& regionDetector, const EndpointFactory& endpointFactory,
                    AppConfigProvider& appConfigProvider)
        : _commonSettings(commonSettings),
          _networkSettings(networkSettings),
          _regionDetector(regionDetector),
          _endpointFactory(endpointFactory),
          _appConfigProvider(appConfigProvider) {}

    std::string SelectDomain();
    /// Empty, and logged, without an app config for the platform.
    std::string CreateRequestUrl();

private:
    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    RegionDetector& _regionDetector;
    const EndpointFactory& _endpointFactory;
    AppConfigProvider& _appConfigProvider;
};

}  // namespace Torvane
