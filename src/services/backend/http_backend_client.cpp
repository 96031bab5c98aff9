/*
 * Sends the game's calls to the backend as JSON posts, one at a time, and keeps the session that a
 * log-in yields. A log-in goes through LogIn into Call and is queued like any other operation;
 * SendFirst sends the front of the queue, and OnAnswer takes it off, has Accept judge it and
 * starts the next. Realtime polls go past the queue through SendBeside but are judged by the same
 * Accept, so both paths share one session. The anonymous id and the profile id live in the
 * credentials, not in the object.
 */
#include "services/backend/http_backend_client.h"

#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/runtime/time.h"
#include "engine/storage/credentials.h"

namespace Services {

using namespace Engine;

namespace {

constexpr std::string_view AnonymousIdKey = "backend_anonymous_id";
constexpr std::string_view ProfileIdKey = "backend_profile_id";
constexpr std::string_view LogInService = "authentication/";
constexpr size_t MinAnonymousIdLength = 32;

/// A new one is stored before it is sent, so that an answer that gets lost cannot orphan the profile.
std::string ObtainAnonymousId() {
    // A stored id of 31 characters is replaced by a new secret, while one of 32 stays.
    if (Credentials::Get(AnonymousIdKey).size() < MinAnonymousIdLength) {
        Credentials::Set(AnonymousIdKey, Device::NewSecret());
    }
    return Credentials::Get(AnonymousIdKey);
}

// Words a failure that the client found itself, under the same reason_code key that Accept looks
// for in a server's refusal.
BackendFailure MakeFailure(int status, int reason, std::string_view message) {
    const Json error = Json::Object({{"status", status}, {"reason_code", reason}, {"status_message", message}});
    return {.Status = status, .ReasonCode = reason, .Error = error.ToString()};
}

}  // namespace

void HttpBackendClient::AuthenticateAnonymous(BackendCallbacks callbacks) {
    LogIn("anonymous", Json::Object({{"mayCreate", true}}), std::move(callbacks));
}

void HttpBackendClient::AuthenticateExternal(std::string_view type, std::string_view id, std::string_view token,
                                             BackendCallbacks callbacks) {
    LogIn("external", Json::Object({{"authType", type}, {"externalId", id}, {"token", token}}), std::move(callbacks));
}

// Sends the same operation as AuthenticateAnonymous; only mayCreate differs.
void HttpBackendClient::Reconnect(BackendCallbacks callbacks) {
    LogIn("anonymous", Json::Object({{"mayCreate", false}}), std::move(callbacks));
}

std::string HttpBackendClient::GetStoredProfileId() const {
    return Credentials::Get(ProfileIdKey);
}

void HttpBackendClient::ResetStoredProfileId() {
    Credentials::Delete(ProfileIdKey);
}

void HttpBackendClient::SetStoredProfileId(std::string id) {
    Credentials::Set(ProfileIdKey, std::move(id));
}

std::string HttpBackendClient::GetStoredAnonymousId() const {
    return Credentials::Get(AnonymousIdKey);
}

// An id shorter than MinAnonymousIdLength lasts only until the next log-in, where
// ObtainAnonymousId replaces it.
void HttpBackendClient::SetStoredAnonymousId(std::string id) {
    Credentials::Set(AnonymousIdKey, std::move(id));
}

void HttpBackendClient::Call(std::string_view operation, Json arguments, BackendCallbacks callbacks) {
    // Null arguments are sent as an empty object, so the body is an object even for an operation
    // that takes none.
    _queue.push_back({std::string(operation), arguments.IsNull() ? "{}" : arguments.ToString(), std::move(callbacks)});
    // A size of 1 means that nothing was under way. Otherwise OnAnswer sends this call when its
    // turn comes.
    if (_queue.size() == 1) {
        SendFirst();
    }
}

void HttpBackendClient::AddRealtimeListener(const Owner* owner, std::string service,
                                            BackendCallbacks::Success listener) {
    _realtime.OnEvent.Add(owner, [service = std::move(service), listener = std::move(listener)](const Json& event) {
        if (event["service"].AsString() == service) {
            listener(event.ToString());
        }
    });
}

void HttpBackendClient::LogIn(std::string_view method, Json arguments, BackendCallbacks callbacks) {
    // External log-ins carry the anonymous id too, since they also pass through here.
    arguments["anonymousId"] = ObtainAnonymousId();
    // Dividing by 60.0 keeps part hours: 330 minutes become 5.5.
    arguments["timeZoneOffset"] = Time::ZoneOffsetMinutes() / 60.0;
    Call(std::string(LogInService).append(method), std::move(arguments), std::move(callbacks));
}

// Needs a queue that is not empty. The call stays at the front until its answer, but MakeRequest
// has moved its body out, so it cannot be sent a second time.
void HttpBackendClient::SendFirst() {
    Http::Send(MakeRequest(_queue.front(), _settings.TimeoutSeconds)).OnDone(this, &HttpBackendClient::OnAnswer);
}

void HttpBackendClient::SendBeside(QueuedCall call, double extraTimeoutSeconds) {
    // This must come before the call moves into the handler, because MakeRequest takes the body
    // out of the call and notes the session in it.
    HttpRequest request = MakeRequest(call, _settings.TimeoutSeconds + extraTimeoutSeconds);
    Http::Send(std::move(request)).OnDone(this, [this, call = std::move(call)](const HttpResponse& response) {
        OnAnswerBeside(call, response);
    });
}

HttpRequest HttpBackendClient::MakeRequest(QueuedCall& call, double timeoutSeconds) const {
    HttpRequest request = HttpRequest::PostJson(_settings.Url + "/" + call.Operation, std::move(call.Body));
    request.TimeoutSeconds = timeoutSeconds;
    // The session is read at sending, not at queueing, so a call queued behind a log-in goes out
    // with the session that the log-in brought.
    call.Session = _session;
    request.Headers.TrySet("Authorization", "Bearer " + _session);
    return request;
}

void HttpBackendClient::OnAnswer(const HttpResponse& response) {
    // The callbacks come last, because they may make calls or destroy the client.
    if (response.IsConnectionError()) {
        // The queue is emptied before the first callback runs, so a call made by a callback starts
        // a new queue instead of waiting behind calls that have already failed.
        for (const QueuedCall& call : std::exchange(_queue, {})) {
            call.Callbacks.Fail(MakeFailure(0, BackendReason::NoConnection, response.Error));
        }
        return;
    }
    const QueuedCall call = std::move(_queue.front());
    _queue.pop_front();
    const std::optional<BackendFailure> failure = Accept(call, response);
    // If the callback ran before this check and made a call on an empty queue, Call would send it
    // and this would send it again.
    if (!_queue.empty()) {
        SendFirst();
    }
    Report(call, failure, response);
}

void HttpBackendClient::OnAnswerBeside(const QueuedCall& call, const HttpResponse& response) {
    if (response.IsConnectionError()) {
        call.Callbacks.Fail(MakeFailure(0, BackendReason::NoConnection, response.Error));
        return;
    }
    Report(call, Accept(call, response), response);
}

void HttpBackendClient::Report(const QueuedCall& call, const std::optional<BackendFailure>& failure,
                               const HttpResponse& response) {
    if (failure) {
        call.Callbacks.Fail(*failure);
    } else {
        call.Callbacks.Succeed(response.Body);
    }
}

std::optional<BackendFailure> HttpBackendClient::Accept(const QueuedCall& call, const HttpResponse& response) {
    const Json reply = Json::TryParse(response.Body).value_or(Json());
    // An integer reason_code marks a refusal whatever the HTTP status is, and the caller gets the
    // body unchanged.
    if (const Json& reason = reply["reason_code"]; reason.IsInteger()) {
        // A poll sent before a log-in may be refused after it.
        if (reason.AsInt() == BackendReason::PlayerSessionExpired && call.Session == _session) {
            _session.clear();
        }
        return BackendFailure{.Status = response.Status, .ReasonCode = reason.AsInt(), .Error = response.Body};
    }
    const Json& data = reply["data"];
    const bool isLogIn = call.Operation.starts_with(LogInService);
    // A log-in without a session id fails even with a success status, since an empty _session
    // means that nobody is logged in.
    if (!response.IsSuccess() || !data.IsObject() || (isLogIn && data["sessionId"].AsString().empty())) {
        return MakeFailure(response.Status, BackendReason::UnreadableReply, "The server's reply cannot be read");
    }
    // The session is replaced only after the checks above, so a log-in with an unreadable reply
    // leaves the earlier one in place.
    if (isLogIn) {
        _session = data["sessionId"].AsString();
        Credentials::Set(ProfileIdKey, data["profileId"].AsString());
    }
    return std::nullopt;
}

}  // namespace Services
