#pragma once

#include <deque>

#include "services/backend/backend_client.h"
#include "services/backend/realtime_channel.h"

namespace Engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace Engine

namespace Services {

struct BackendSettings {
    /// Calls go to "<Url>/<service>/<operation>".
    std::string Url;
    double TimeoutSeconds = 10;
};

/// The client of our own server. It sends one call at a time, so that an older save never overtakes a newer one. When a
/// call gets no answer, those queued behind it fail with it instead of each waiting out its own time-out.
class HttpBackendClient final : public IBackendClient, public Engine::Owner {
public:
    explicit HttpBackendClient(BackendSettings settings) : _settings(std::move(settings)) {}

    void AuthenticateAnonymous(BackendCallbacks callbacks) override;
    void AuthenticateExternal(std::string_view type, std::string_view id, std::string_view token,
                              BackendCallbacks callbacks) override;
    void Reconnect(BackendCallbacks callbacks) override;
    bool IsAuthenticated() const override { return !_session.empty(); }

    std::string GetStoredProfileId() const override;
    void ResetStoredProfileId() override;
    void SetStoredProfileId(std::string id) override;
    std::string GetStoredAnonymousId() const override;
    void SetStoredAnonymousId(std::string id) override;

    void Call(std::string_view operation, Engine::Json arguments, BackendCallbacks callbacks) override;

    void EnableRealtime(BackendCallbacks callbacks) override { _realtime.Enable(std::move(callbacks)); }
    void DisableRealtime() override { _realtime.Disable(); }
    RealtimeStatus GetRealtimeStatus() const override { return _realtime.GetStatus(); }
    void AddRealtimeListener(const Engine::Owner* owner, std::string service,
                             BackendCallbacks::Success listener) override;
    void RemoveRealtimeListeners() override { _realtime.OnEvent.Clear(); }

private:
    struct QueuedCall {
        std::string Operation;
        std::string Body;
        BackendCallbacks Callbacks;
        /// The session that the call was sent with, since another may have taken its place by the answer.
        std::string Session;
    };

    void LogIn(std::string_view method, Engine::Json arguments, BackendCallbacks callbacks);
    void SendFirst();
    void OnAnswer(const Engine::HttpResponse& response);
    /// Outside the queue, for a call that the server may hold.
    void SendBeside(QueuedCall call, double extraTimeoutSeconds);
    Engine::HttpRequest MakeRequest(QueuedCall& call, double timeoutSeconds) const;
    void OnAnswerBeside(const QueuedCall& call, const Engine::HttpResponse& response);
    static void Report(const QueuedCall& call, const std::optional<BackendFailure>& failure,
                       const Engine::HttpResponse& response);
    /// Keeps the session in step with the answer, and tells what went wrong, if anything.
    std::optional<BackendFailure> Accept(const QueuedCall& call, const Engine::HttpResponse& response);

    BackendSettings _settings;
    std::string _session;
    /// The first is under way.
    std::deque<QueuedCall> _queue;
    RealtimeChannel _realtime{[this](Engine::Json arguments, double extraTimeoutSeconds, BackendCallbacks callbacks) {
        SendBeside({"realtime/poll", arguments.ToString(), std::move(callbacks)}, extraTimeoutSeconds);
    }};
};

}  // namespace Services
