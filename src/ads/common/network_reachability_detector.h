#pragma once

namespace Torvane {

/// The platform's internet reachability, in the numbers of `InternetReachabilityCallback`.
class NetworkReachabilityDetector {
public:
    static int GetNetworkReachability();
};

}  // namespace Torvane
