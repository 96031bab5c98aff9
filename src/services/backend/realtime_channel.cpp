#include "services/backend/realtime_channel.h"

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace Services {

using namespace Engine;

namespace {

constexpr double PollSeconds = 1;
constexpr double FailureDelaySeconds = 2;

}  // namespace

RealtimeChannel::RealtimeChannel(IBackendClient& client) : _client(client) {
    Runtime::On(FramePhase::Update).Add(this, &RealtimeChannel::Update);
}

void RealtimeChannel::Enable(BackendCallbacks callbacks) {
    _connection = std::make_unique<Connection>(std::move(callbacks));
}

void RealtimeChannel::Disable() {
    _connection.reset();
}

RealtimeStatus RealtimeChannel::GetStatus() const {
    if (!_connection) {
        return RealtimeStatus::Disconnected;
    }
    return _connection->Cursor.IsNull() || _connection->Failure ? RealtimeStatus::Connecting
                                                                : RealtimeStatus::Connected;
}

void RealtimeChannel::Update() {
    if (!_connection || !_connection->DueAt || Time::Unscaled() < *_connection->DueAt) {
        return;
    }
    if (_connection->Failure) {
        const std::unique_ptr<Connection> lost = std::move(_connection);
        lost->Callbacks.Fail(*lost->Failure);
        return;
    }
    _connection->DueAt.reset();
    _client.Call("realtime/poll", Json::Object({{"after", _connection->Cursor}}),
                 {_connection.get(), std::bind_front(&RealtimeChannel::OnPolled, this),
                  std::bind_front(&RealtimeChannel::OnPollFailed, this)});
}

void RealtimeChannel::OnPolled(const std::string& reply) {
    const Json data = Json::Parse(reply).Get("data");
    const bool isFirst = _connection->Cursor.IsNull();
    const Lifetime connection = _connection->GetLifetime();
    _connection->Cursor = data["cursor"].AsInt64();
    _connection->DueAt = Time::Unscaled() + PollSeconds;
    if (isFirst) {
        // A copy, because the callback may end the connection.
        BackendCallbacks(_connection->Callbacks).Succeed(reply);
    }
    for (const Json& event : data["events"].Items()) {
        if (connection.IsAlive()) {
            OnEvent.Invoke(event);
        }
    }
}

void RealtimeChannel::OnPollFailed(const BackendFailure& failure) {
    _connection->Failure = failure;
    _connection->DueAt = Time::Unscaled() + FailureDelaySeconds;
}

}  // namespace Services
