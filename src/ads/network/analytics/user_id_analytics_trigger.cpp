/*
 * Runs on the helper's update callback and tries to send the initialization event at growing
 * intervals until the analytics handler reports success. Update does the timing and passes control
 * to TryInitialize, which needs both an advertising id and an internet connection before it hands
 * the id over. A missing id leads to one detector refresh, whose callback enters TryInitialize a
 * second time.
 */
#include "ads/network/analytics/user_id_analytics_trigger.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/user/user_detector.h"
#include "engine/runtime/time.h"

namespace Torvane {

UserIdAnalyticsTrigger::UserIdAnalyticsTrigger(const AdCommonSettings& commonSettings, AdNetworkHelper& helper,
                                               UserDetector& userDetector, AnalyticsHandler& analyticsHandler,
                                               AppConfigProvider& configProvider)
    : _commonSettings(commonSettings),
      _userDetector(userDetector),
      _analyticsHandler(analyticsHandler),
      _configProvider(configProvider) {
    helper.SubscribeForUpdate([this] { Update(); });
    _commonSettings.Log(LogType::Log, "Torvane.UserIdAnalyticsTrigger: created");
}

void UserIdAnalyticsTrigger::Update() {
    if (_analyticsHandler.IsInitializedSuccessfully() || !_configProvider.IsConfigAvailable()) {
        return;
    }
    // Time counts only while a config is available and success is outstanding. Attempts come
    // roughly 3, 9 and 21 seconds into that time, after waits of 3, 6 and 12.
    if (_checkInterval > _timer) {
        _timer += Engine::Time::UnscaledDelta();
        return;
    }
    _timer = 0;
    // Doubles before the outcome is known, so an attempt that ends for lack of an id or a
    // connection lengthens the wait too.
    _checkInterval *= 2;
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.UserIdAnalyticsTrigger.Update: try send initialize event, next check interval = {0} sec",
        {_checkInterval});
    TryInitialize(true);
}

void UserIdAnalyticsTrigger::TryInitialize(bool tryRefresh) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.UserIdAnalyticsTrigger.TryInitialize: tryRefresh = {0}, started",
                              {tryRefresh});
    const std::string& userId = _userDetector.AdvertisingId();
    if (userId.empty()) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.UserIdAnalyticsTrigger.TryInitialize: tryRefresh = {0}, no UserID found, refresh is required",
            {tryRefresh});
        if (tryRefresh) {
            // Passing false makes the second pass the last one: an id still empty after the
            // refresh ends the attempt instead of refreshing again.
            _userDetector.Refresh([this] { TryInitialize(false); });
        }
        return;
    }
    if (!_commonSettings.IsInternetReachable()) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.UserIdAnalyticsTrigger.TryInitialize: tryRefresh = {0}, internet is not "
                                  "reachable",
                                  {tryRefresh});
        return;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.UserIdAnalyticsTrigger.TryInitialize: tryRefresh = {0}, trying to send initialization event",
        {tryRefresh});
    _analyticsHandler.TrySendInitializationEvent(userId);
}

}  // namespace Torvane
