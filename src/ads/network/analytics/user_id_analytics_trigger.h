#pragma once

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AnalyticsHandler;
class AppConfigProvider;
class UserDetector;

/// Retries the "initialization" event with a doubling interval (3 s, 6 s, 12 s, ...) until one attempt has gone out.
class UserIdAnalyticsTrigger {
public:
    static constexpr float FirstCheckInterval = 3;

    UserIdAnalyticsTrigger(const AdCommonSettings& commonSettings, AdNetworkHelper& helper, UserDetector& userDetector,
                           AnalyticsHandler& analyticsHandler, AppConfigProvider& configProvider);

    /// Asks the detector first when there is no id yet and `tryRefresh` is set.
    void TryInitialize(bool tryRefresh);

private:
    void Update();

    const AdCommonSettings& _commonSettings;
    UserDetector& _userDetector;
    AnalyticsHandler& _analyticsHandler;
    AppConfigProvider& _configProvider;
    float _checkInterval = FirstCheckInterval;
    float _timer = 0;
};

}  // namespace Torvane
