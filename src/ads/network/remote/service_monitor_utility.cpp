#include "ads/network/remote/service_monitor_utility.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "engine/net/http.h"
#include "engine/runtime/time.h"

namespace Torvane {

ServiceMonitorUtility::ServiceMonitorUtility(const AdCommonSettings& commonSettings,
                                             const AdNetworkSettings& networkSettings, AdNetworkHelper& helper,
                                             std::set<std::int64_t> expectedCodes)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _helper(helper),
      _expectedCodes(std::move(expectedCodes)) {}

bool ServiceMonitorUtility::IsServiceAvailable(const std::string& url, bool force) {
    const double interval = _isServiceAvailable ? GoodConditionCheckInterval : BadConditionCheckInterval;
    if (force || Engine::Time::Real() - _lastCheckTime > interval) {
        TriggerNewServiceCheck(url);
    }
    return _isServiceAvailable;
}

void ServiceMonitorUtility::TriggerNewServiceCheck(const std::string& url) {
    if (_networkSettings.Platform().empty()) {
        return;
    }
    _commonSettings.Log(LogType::Log, "Torvane.ServiceMonitorUtility.TriggerNewServiceCheck: called");
    _lastCheckTime = Engine::Time::Real();
    _helper.StartRoutine(CheckServiceRoutine(url));
}

Engine::Routine ServiceMonitorUtility::CheckServiceRoutine(std::string url) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.ServiceMonitorUtility.CheckServiceRoutine: started, url = '{0}'",
                              {url});
    Engine::HttpCall call = Engine::Http::Send({.Url = url, .Verb = Engine::HttpVerb::Head});
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.ServiceMonitorUtility.CheckServiceRoutine: send request, url = '{0}'", {url});
    const Engine::HttpResponse response = co_await call;
    const bool success = response.IsSuccess();
    _isServiceAvailable = success || (response.IsHttpError() && _expectedCodes.contains(response.Status));
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.ServiceMonitorUtility.CheckServiceRoutine: request finished, url = '{0}', "
                              "success = {1}, _isServiceAvailable = {2}",
                              {url, success, _isServiceAvailable});
    _commonSettings.LogFormat(LogType::Log, "Torvane.ServiceMonitorUtility.CheckServiceRoutine: finished, url = '{0}'",
                              {url});
}

}  // namespace Torvane
