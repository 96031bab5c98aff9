#pragma once

#include <string>

namespace Torvane {

/// Where the network's outside services are and the keys it sends them, from the build's resource
/// "QuellonAdNetwork/deployment". Read once.
struct DeploymentSettings {
    static constexpr const char* ResourcePath = "QuellonAdNetwork/deployment";

    /// Scheme and host of the maker's ad CDN, without a trailing slash.
    std::string CdnRoot;
    /// Scheme, host and port of the native-ads service, without a path.
    std::string EpomEndpoint;
    /// The product-analytics service's "/2/httpapi" address.
    std::string AmplitudeUrl;
    std::string AmplitudeApiKeyProd;
    std::string AmplitudeApiKeyQa;

    static const DeploymentSettings& Get();
};

}  // namespace Torvane
