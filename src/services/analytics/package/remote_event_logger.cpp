#include "services/analytics/package/remote_event_logger.h"

#include "engine/base/owner.h"
#include "engine/data/format.h"
#include "engine/net/http.h"
#include "engine/runtime/time.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics_settings.h"
#include "services/analytics/package/user_id_tracker.h"

namespace Tvn {

using Engine::Format;
using Engine::Json;

RemoteEventLogger::RemoteEventLogger(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager,
                                     UserIdTracker& userIdTracker)
    : _settings(settings), _stateManager(stateManager), _userIdTracker(userIdTracker) {}

void RemoteEventLogger::LogEvents(std::span<const AnalyticsEventState* const> events, Engine::Owner& host,
                                  EventSentCallback onEventSent) {
    std::string body = CreateBody(events);
    if (body.empty()) {
        return;
    }
    std::vector<Engine::Guid> ids;
    for (const AnalyticsEventState* event : events) {
        ids.push_back(event->Id);
    }
    host.StartRoutine(LogEventRoutine(std::move(body), std::move(ids), std::move(onEventSent)));
}

std::string RemoteEventLogger::CreateBody(std::span<const AnalyticsEventState* const> events) const {
    std::string body;
    _settings.Log().Guard([&] {
        const Engine::DateTime uploadTime = Engine::Time::UtcNow();
        const CustomAnalyticsPersistentState& persistent = _stateManager.PersistentState();
        const int revision = _stateManager.RuntimeState().UserIdRevision;
        Json requests = Json::Array();
        for (const AnalyticsEventState* event : events) {
            Engine::DateTime eventTime = event->EventTime;
            if (eventTime > uploadTime) {
                _settings.Log().Write(
                    AnalyticsLogType::Warning,
                    Format("RemoteEventLogger.CreateEvents: found event {0} with EventTime {1} > "
                           "UploadTime {2}, use UploadTime as EventTime",
                           event->Id.ToString(), ToOffsetTimeText(eventTime), ToOffsetTimeText(uploadTime)));
                eventTime = uploadTime;
            }
            requests.Add(Json::Object({{"Id", event->Id.ToString()},
                                       {"EventName", event->EventName},
                                       {"Version", 1},
                                       {"SessionId", event->SessionId.ToString()},
                                       {"UserId", event->UserId ? Json(event->UserId->ToString()) : Json()},
                                       {"IsUserIdDirty", persistent.IsUserIdDirty},
                                       {"UserIdRevision", revision},
                                       {"ClientEventTime", ToOffsetTimeText(eventTime)},
                                       {"ClientUploadTime", ToOffsetTimeText(uploadTime)},
                                       {"EventProperties", ToJson(event->EventProperties)},
                                       {"UserProperties", ToJson(event->UserProperties)}}));
        }
        body = Json::Object({{"AppId", _settings.AppId}, {"ApiKey", _settings.ApiKey}, {"Events", std::move(requests)}})
                   .ToString();
    });
    return body;
}

std::string RemoteEventLogger::ForLog(const std::string& body) const {
    Json shown = MaskPurchaseSecrets(Json::Parse(body));
    shown.Remove("ApiKey");
    return shown.ToString();
}

Engine::Routine RemoteEventLogger::LogEventRoutine(std::string body, std::vector<Engine::Guid> ids,
                                                   EventSentCallback onEventSent) {
    const AnalyticsLog log = _settings.Log();
    const std::string url = _settings.Endpoint + BatchPath;
    const std::string shown = ForLog(body);
    log.Write(AnalyticsLogType::Log, Format("EventLogger.LogEventRoutine: started, url = {0}, data = {1}", url, shown));
    Engine::HttpRequest request = Engine::HttpRequest::PostJson(url, std::move(body));
    const Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    log.Guard([&] { HandleRequestResult(response, ids, onEventSent); });
    log.Write(AnalyticsLogType::Log,
              Format("EventLogger.LogEventRoutine: finished, url = {0}, data = {1}", url, shown));
}

void RemoteEventLogger::HandleRequestResult(const Engine::HttpResponse& response, const std::vector<Engine::Guid>& ids,
                                            const EventSentCallback& onEventSent) {
    const AnalyticsLog log = _settings.Log();
    if (response.IsSuccess() || response.IsHttpError()) {
        log.Write(response.IsSuccess() ? AnalyticsLogType::Log : AnalyticsLogType::Error,
                  Format("EventLogger.HandleRequestResult: result = {0}, responseCode = {1}, text = {2}",
                         response.IsSuccess() ? "Success" : "ProtocolError", response.Status, response.Body));
        HandleLogResponse(response.Body, response.Status, ids, onEventSent);
        return;
    }
    const bool isConnectionError = response.IsConnectionError();
    log.Write(AnalyticsLogType::Error, Format("EventLogger.HandleRequestResult: result = {0}",
                                              isConnectionError ? "ConnectionError" : "DataProcessingError"));
    const EventStatusState state =
        isConnectionError ? EventStatusState::ConnectionFailed : EventStatusState::UnknownFailed;
    for (const Engine::Guid& id : ids) {
        Report(onEventSent, id, {.State = state, .ResponseCode = -1});
    }
}

void RemoteEventLogger::HandleLogResponse(const std::string& text, int64_t code, const std::vector<Engine::Guid>& ids,
                                          const EventSentCallback& onEventSent) {
    const AnalyticsLog log = _settings.Log();
    std::optional<Json> response;
    try {
        response = Json::Parse(text);
    } catch (const std::exception& exception) {
        log.Exception(exception);
    }
    if (!response || !response->IsObject()) {
        for (const Engine::Guid& id : ids) {
            Report(onEventSent, id, {.State = EventStatusState::ServerFailed, .ResponseCode = code});
        }
        return;
    }
    const std::string sessionId = _stateManager.RuntimeState().SessionId.ToString();
    const Json& userId = (*response)["UserIds"][sessionId];
    if (const std::optional<Engine::Guid> assigned = Engine::Guid::TryParse(userId.AsString())) {
        log.Write(AnalyticsLogType::Log, Format("EventLogger.HandleLogResponse: found UserID = {0} for SessionID = {1}",
                                                userId.AsString(), sessionId));
        _userIdTracker.AssignNewUserId(*assigned);
    }
    const Json& results = (*response)["Results"];
    if (!results.IsObject()) {
        // The batch stays in flight until the next start.
        log.Write(AnalyticsLogType::Error,
                  "EventLogger.HandleLogResponse: unexpected null results in response: " + text);
        return;
    }
    for (const Engine::JsonMember& result : results.Members()) {
        const std::optional<Engine::Guid> id = Engine::Guid::TryParse(result.Key);
        if (!id) {
            log.Write(AnalyticsLogType::Log,
                      "EventLogger.HandleLogResponse: failed to parse GUID from '" + result.Key + "'");
            continue;
        }
        EventStatusState state = EventStatusState::ServerFailed;
        if (result.Value["Success"].AsBool()) {
            state = EventStatusState::Success;
        } else if (result.Value["ValidationErrors"].Size() > 0) {
            state = EventStatusState::ValidationFailed;
        }
        Report(onEventSent, *id, {.State = state, .ResponseCode = code});
    }
}

void RemoteEventLogger::Report(const EventSentCallback& onEventSent, const Engine::Guid& id, EventStatus status) const {
    // One failing reaction must not keep the others of the batch from their outcomes.
    _settings.Log().Guard([&] { onEventSent(id, status); });
}

}  // namespace Tvn
