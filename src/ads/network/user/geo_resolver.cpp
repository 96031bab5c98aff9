#include "ads/network/user/geo_resolver.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/remote/bounded_response.h"
#include "engine/data/strings.h"
#include "engine/runtime/time.h"

namespace Torvane {

GeoResolver::GeoResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                         AdNetworkHelper& helper)
    : _commonSettings(commonSettings), _networkSettings(networkSettings), _helper(helper) {
    std::weak_ptr<bool> isAlive = _isAlive;
    _helper.SubscribeForUpdate([this, isAlive] {
        if (!isAlive.expired()) {
            Update();
        }
    });
}

void GeoResolver::Update() {
    if (_networkSettings.Platform().empty() || _state != State::Idle) {
        return;
    }
    _idleSeconds += Engine::Time::UnscaledDelta();
    if (_idleSeconds < GeoCheckMinInterval || !_commonSettings.IsInternetReachable()) {
        return;
    }
    _state = State::InProgress;
    _idleSeconds = 0;
    _helper.StartRoutine(SendRequestRoutine().EndsWith(this));
}

Engine::Routine GeoResolver::SendRequestRoutine() {
    const std::string url = ServiceUrl;
    _commonSettings.LogFormat(LogType::Log, "Torvane.GeoResolver.SendRequestRoutine: started, url = '{0}'", {url});
    Engine::HttpCall call = Engine::Http::Get(url);
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxAnswerLength); }};
    const Engine::HttpResponse response = BoundedResponse(call, MaxAnswerLength);
    try {
        HandleRequestResult(response);
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        _state = State::Idle;
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.GeoResolver.SendRequestRoutine: finished, url = '{0}'", {url});
}

void GeoResolver::HandleRequestResult(const Engine::HttpResponse& response) {
    _state = State::Idle;
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.GeoResolver.HandleRequestResult: protocol error, responseCode = {0}, text = '{1}'",
            {response.Status, response.Body});
        return;
    }
    if (!response.IsSuccess() || response.Status < 200 || response.Status >= 300) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.GeoResolver.HandleRequestResult: error (connection? {0})",
                                  {response.IsConnectionError()});
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.GeoResolver.HandleRequestResult: success, responseCode = {0}, text = '{1}'",
                              {response.Status, response.Body});
    const std::vector<std::string> fields = Engine::Split(response.Body, ';');
    if (fields.size() < 3 || fields[2].empty()) {
        _commonSettings.LogFormat(
            LogType::Warning,
            "Torvane.GeoResolver.HandleRequestResult: success, responseCode = {0}, text = '{1}' is invalid response",
            {response.Status, response.Body});
        return;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.GeoResolver.HandleRequestResult: success, responseCode = {0}, text = '{1}', countryCode = '{2}'",
        {response.Status, response.Body, fields[2]});
    _countryCode = fields[2];
    _commonSettings.LogFormat(LogType::Log, "Torvane.GeoResolver.OnCountryCodeChanged: countryCode = '{0}'",
                              {_countryCode});
    _state = State::Done;
}

}  // namespace Torvane
