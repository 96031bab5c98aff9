/*
 * Finds the user's country with a web lookup that the per-frame update starts. The state moves
 * from Idle to InProgress when a request goes out, then to Done on a usable answer or back to Idle
 * for another try. Done is final, because Update() works only in Idle.
 */
#include "ads/network/user/geo_resolver.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/user/address_lookup.h"
#include "engine/data/strings.h"
#include "engine/net/http_message.h"
#include "engine/runtime/time.h"

namespace Torvane {

GeoResolver::GeoResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                         AdNetworkHelper& helper)
    : _commonSettings(commonSettings), _networkSettings(networkSettings), _helper(helper) {
    SubscribeWhileAlive(_helper, _isAlive, [this] { Update(); });
}

void GeoResolver::Update() {
    if (_networkSettings.Platform().empty() || _state != State::Idle) {
        return;
    }
    // Time counts only in Idle and with a platform set. The counter starts at 1800, so the first
    // attempt needs no wait, and it keeps growing while offline, so an overdue attempt goes out on
    // the first frame with internet.
    _idleSeconds += Engine::Time::UnscaledDelta();
    if (_idleSeconds < GeoCheckMinInterval || !_commonSettings.IsInternetReachable()) {
        return;
    }
    _state = State::InProgress;
    _idleSeconds = 0;
    SendRequest();
}

void GeoResolver::SendRequest() {
    static constexpr LookupTexts Texts{
        .Started = "Torvane.GeoResolver.SendRequestRoutine: started, url = '{0}'",
        .Finished = "Torvane.GeoResolver.SendRequestRoutine: finished, url = '{0}'",
        .Success = "Torvane.GeoResolver.HandleRequestResult: success, responseCode = {0}, text = '{1}'",
        .ProtocolError = "Torvane.GeoResolver.HandleRequestResult: protocol error, responseCode = {0}, text = '{1}'",
        .Error = "Torvane.GeoResolver.HandleRequestResult: error (connection? {0})"};
    _helper.StartRoutine(SendLookupRoutine(
                             _commonSettings, ServiceUrl, MaxAnswerLength, Texts,
                             [this](const Engine::HttpResponse& response) { OnRequestDone(response); },
                             [this] {
                                 // Runs as the lookup ends. A failure or an unusable answer
                                 // returns to Idle, while a country already found keeps Done.
                                 if (_state != State::Done) {
                                     _state = State::Idle;
                                 }
                             })
                             .EndsWith(this));
}

void GeoResolver::OnRequestDone(const Engine::HttpResponse& response) {
    const std::vector<std::string> fields = Engine::Split(response.Body, ';');
    // The third field is the one kept: "a;US;USA;United States" gives "USA", while "a;US" has two
    // fields and is refused. A refusal leaves the state alone, so the end of the routine makes it
    // Idle and the next try comes 1800 idle seconds later.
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
