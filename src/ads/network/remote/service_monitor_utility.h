#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/async/routine.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;

/// A throttled probe of whether an ad server is up: a HEAD request at most every five minutes while it is, every minute
/// and a half while it is not.
///
///     ServiceMonitorUtility monitor(common, network, helper, {404});
///     bool isUp = monitor.IsServiceAvailable(endpoint, false);   // false at first; the check answers later
class ServiceMonitorUtility {
public:
    static constexpr double GoodConditionCheckInterval = 5 * 60;
    static constexpr double BadConditionCheckInterval = 1.5 * 60;

    /// An answer with one of `expectedCodes` counts as up too.
    ServiceMonitorUtility(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                          AdNetworkHelper& helper, std::set<std::int64_t> expectedCodes);

    /// The last check's answer, at once; starts a new check first when forced or when the last one is old.
    bool IsServiceAvailable(const std::string& url, bool force);

private:
    void TriggerNewServiceCheck(const std::string& url);
    Engine::Routine CheckServiceRoutine(std::string url);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    std::set<std::int64_t> _expectedCodes;
    double _lastCheckTime = std::numeric_limits<double>::lowest();
    bool _isServiceAvailable = false;
};

}  // namespace Torvane
