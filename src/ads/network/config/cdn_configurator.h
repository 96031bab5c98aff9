#pragma once

#include <string>

namespace Torvane {

class AdNetworkSettings;

/// The folder of the maker's ad CDN that holds the network's remote switch and the exchange source's app metadata.
class CdnConfigurator {
public:
    /// Scheme and host of the maker's ad CDN, without a trailing slash: a deployment setting.
    static std::string CdnRoot();

    explicit CdnConfigurator(const AdNetworkSettings& networkSettings) : _networkSettings(networkSettings) {}

    /// The root and "/torvane-ads-qa" in QA builds, else "/torvane-ads-prod".
    std::string BaseUrl() const;

private:
    const AdNetworkSettings& _networkSettings;
};

}  // namespace Torvane
