/*
 * Turns a named event and its parameters into a JSON request, which the filter's answer sends,
 * drops or queues. A body is built when its event is logged, so a queued one keeps the user id,
 * properties and session id of that moment. The queue is looked at again before the next event
 * that may be sent, and also by a timed check run from the helper's update. User properties are
 * shared by all later bodies, so a property must be set before the event that should carry it.
 */
#include "ads/network/analytics/amplitude_wrapper.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/amplitude_filter.h"
#include "ads/network/config/deployment_settings.h"
#include "ads/network/user/user_detector.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/runtime/time.h"

namespace Torvane {

namespace {

constexpr const char* apiKeyMember = "api_key";

// Values stay strings, even numeric ones such as the session index.
Engine::Json UserPropertiesJson(const Engine::OrderedMap<std::string, std::string>& properties) {
    Engine::Json json = Engine::Json::Object();
    for (const auto& [name, value] : properties) {
        json.Set(name, value);
    }
    return json;
}

}  // namespace

std::string AmplitudeWrapper::Url() {
    return DeploymentSettings::Get().AmplitudeUrl;
}

AmplitudeWrapper::AmplitudeWrapper(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                                   AdNetworkHelper& helper, const UserDetector& userDetector,
                                   const AmplitudeFilter& filter)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _helper(helper),
      _userDetector(userDetector),
      _filter(filter) {
    // The callback holds a bare `this`, so the wrapper must stay alive for as long as the helper
    // calls it.
    _helper.SubscribeForUpdate([this] { Update(); });
}

void AmplitudeWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AmplitudeWrapper.SetUserProperty: propertyName: '{0}', propertyValue: '{1}'",
                              {name, value});
    _userProperties.Set(name, value);
}

// One answer from the filter picks the path: undecided queues the built body, false drops the
// event, true posts it. The callback runs before this returns on the first two paths, and on the
// third once the response is in.
void AmplitudeWrapper::LogEvent(const std::string& eventName, const Engine::Json& parameters,
                                EventCompletedCallback onCompleted) {
    // Lets the early exits report without testing for an empty callback. It refers to the
    // parameter, so it must not outlive this call.
    const auto complete = [&onCompleted](bool success) {
        if (onCompleted) {
            onCompleted(success);
        }
    };
    // Asked for before the filter, so the session starts with the first logged event even if that
    // event is dropped.
    const std::int64_t sessionId = SessionId();
    const std::optional<bool> canSend = _filter.CanSendEvent();
    if (!canSend) {
        _commonSettings.LogFormat(
            LogType::Warning,
            "Torvane.AmplitudeWrapper.LogEvent: eventName: '{0}', parameters: {1}, country code is "
            "not certain for now, so schedule event for later",
            {eventName, static_cast<int>(parameters.Size())});
        const std::string body = BuildBody(eventName, parameters);
        _commonSettings.LogFormat(LogType::Log, "Torvane.AmplitudeWrapper.ScheduleEvent: url: '{0}', request: '{1}'",
                                  {Url(), MaskApiKey(body)});
        _scheduledBodies.push_back(body);
        // Queued counts as success for the caller. The later post carries no callback, so its
        // result goes only to the log.
        complete(true);
        return;
    }
    if (!*canSend) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.AmplitudeWrapper.LogEvent: eventName: '{0}', parameters: {1}, filtered",
                                  {eventName, parameters.ToString()});
        complete(true);
        return;
    }
    // Queued events are started before this one, which keeps them in the order they were logged.
    ForceCheckScheduledEvents();
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AmplitudeWrapper.LogEvent: eventName: '{0}', parameters: {1}, sessionId: {2}",
                              {eventName, parameters.ToString(), sessionId});
    const std::string body = BuildBody(eventName, parameters);
    _commonSettings.LogFormat(LogType::Log, "Torvane.AmplitudeWrapper.SendEvent: url: '{0}', request: '{1}'",
                              {Url(), MaskApiKey(body)});
    Post(body, std::move(onCompleted));
}

// Asks the filter once for the whole queue: undecided leaves it untouched, false empties it, true
// posts each body in turn.
void AmplitudeWrapper::ForceCheckScheduledEvents() {
    if (_scheduledBodies.empty()) {
        return;
    }
    const std::optional<bool> canSend = _filter.CanSendEvent();
    if (!canSend) {
        _commonSettings.Log(LogType::Warning, "Torvane.AmplitudeWrapper.ForceCheckScheduledEvents: still uncertain");
        return;
    }
    if (!*canSend) {
        _commonSettings.Log(
            LogType::Log,
            "Torvane.AmplitudeWrapper.ForceCheckScheduledEvents: should be filtered, skip all scheduled "
            "events");
        _scheduledBodies.clear();
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AmplitudeWrapper.ForceCheckScheduledEvents: scheduled events count = {0}",
                              {static_cast<int>(_scheduledBodies.size())});
    // The member is emptied before the first post starts, so no body can be posted twice and an
    // event queued meanwhile lands in a fresh queue.
    for (std::string& body : std::exchange(_scheduledBodies, {})) {
        Post(std::move(body), {});
    }
}

// Works on a parsed copy, so the body that is posted keeps its real key. Only the top-level member
// is replaced: {"api_key":"k","events":[]} is logged as {"api_key":"***","events":[]}. Text that
// is not an object with that member comes back unchanged.
std::string AmplitudeWrapper::MaskApiKey(const std::string& body) {
    std::optional<Engine::Json> json = Engine::Json::TryParse(body);
    if (!json || !json->IsObject() || !json->Contains(apiKeyMember)) {
        return body;
    }
    json->Set(apiKeyMember, "***");
    return json->ToString();
}

// Zero means not yet started. The first call takes the clock's Unix milliseconds, and later calls
// return that same number, which ties this wrapper's events together.
std::int64_t AmplitudeWrapper::SessionId() {
    if (_sessionId == 0) {
        _sessionId = Engine::Time::UnixMilliseconds();
    }
    return _sessionId;
}

// An empty user id is only warned about; the body is still built with it.
std::string AmplitudeWrapper::BuildBody(const std::string& eventName, const Engine::Json& parameters) {
    const std::string& userId = _userDetector.AdvertisingId();
    if (userId.empty()) {
        _commonSettings.Log(LogType::Warning, "Torvane.AmplitudeWrapper.EnrichEvent: UserID is empty");
    }
    // The id is written again for each body, so the user properties follow a change of id and
    // agree with the event's own "user_id".
    _userProperties.Set("user_id", userId);
    const Engine::DeviceFacts& facts = Engine::Device::Facts();
    // "app_version" and "language" are never set, so they are left out like every other empty member.
    Engine::Json event = Engine::Json::Object({{"user_id", userId},
                                               {"event_type", eventName},
                                               {"user_properties", UserPropertiesJson(_userProperties)},
                                               {"event_properties", parameters},
                                               {"device_id", Engine::Device::GetId()},
                                               {"ip", "$remote"},
                                               {"platform", facts.Platform},
                                               {"os_name", facts.OperatingSystem},
                                               {"session_id", SessionId()}});
    // The key follows the kind of build, which keeps QA events apart from those of players.
    const std::string apiKey =
        _networkSettings.IsQa() ? _networkSettings.AmplitudeApiKeyQa() : _networkSettings.AmplitudeApiKeyProd();
    return Engine::Json::Object({{apiKeyMember, apiKey}, {"events", Engine::Json::Array({std::move(event)})}})
        .ToString();
}

void AmplitudeWrapper::Post(std::string body, EventCompletedCallback onCompleted) {
    _helper.StartRoutine(PostRoutine(std::move(body), std::move(onCompleted)));
}

// The body and callback are taken by value because the routine is suspended while the request
// runs; references to the caller's locals would dangle by then.
Engine::Routine AmplitudeWrapper::PostRoutine(std::string body, EventCompletedCallback onCompleted) {
    const Engine::HttpResponse response = co_await Engine::Http::Send(Engine::HttpRequest::PostJson(Url(), body));
    if (response.IsSuccess()) {
        _commonSettings.LogFormat(LogType::Log, "Torvane.AmplitudeWrapper.OnSendEvent: responseCode = {0}",
                                  {response.Status});
    } else {
        _commonSettings.LogFormat(LogType::Warning,
                                  "Torvane.AmplitudeWrapper.OnSendEvent: responseCode = {0}, text = '{1}'",
                                  {response.Status, response.Body});
    }
    // The real result, so that a failed "initialization" is tried again and a failed "install" is not stored as sent.
    if (onCompleted) {
        onCompleted(response.IsSuccess());
    }
}

void AmplitudeWrapper::Update() {
    _queueCheckTimer += Engine::Time::UnscaledDelta();
    // The timer restarts from zero, not from the remainder: 14.9 plus a step of 0.2 gives 15.1,
    // which runs the check and drops the extra 0.1.
    if (_queueCheckTimer >= ScheduledEventsCheckInterval) {
        _queueCheckTimer = 0;
        ForceCheckScheduledEvents();
    }
}

}  // namespace Torvane
