#include "services/backend/realtime_channel.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace Services {

using namespace Engine;

namespace {

constexpr double PollSeconds = 1;
/// A failure is reported after this, doubled for each further failure in a row up to the longest, so that a caller
/// who simply enables the channel again does not hammer a server that is down.
constexpr double FirstFailureDelaySeconds = 2;
constexpr double LongestFailureDelaySeconds = 30;

double DelayFailure(int failuresInARow) {
    return std::min(FirstFailureDelaySeconds * std::exp2(std::min(failuresInARow - 1, 8)), LongestFailureDelaySeconds);
}

}  // namespace

RealtimeChannel::RealtimeChannel(Sender sender) : _send(std::move(sender)) {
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
    return !_connection->IsAnswered || _connection->Failure ? RealtimeStatus::Connecting : RealtimeStatus::Connected;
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
    Json arguments = Json::Object();
    if (!_cursor.IsNull()) {
        arguments["after"] = _cursor;
    }
    _send(std::move(arguments), _waitSeconds,
          {_connection.get(), std::bind_front(&RealtimeChannel::OnPolled, this),
           std::bind_front(&RealtimeChannel::OnPollFailed, this)});
}

void RealtimeChannel::OnPolled(const std::string& reply) {
    const Json data = Json::Parse(reply).Get("data");
    const bool isFirst = !std::exchange(_connection->IsAnswered, true);
    const Lifetime self = GetLifetime();
    _failuresInARow = 0;
    _cursor = data["cursor"].AsInt64();
    _waitSeconds = std::max(data["waitSeconds"].AsInt(), 0);
    _connection->DueAt = Time::Unscaled() + (_waitSeconds > 0 ? 0 : PollSeconds);
    if (isFirst) {
        // A copy, because the callback may end the connection.
        BackendCallbacks(_connection->Callbacks).Succeed(reply);
    }
    // All of them even when a listener ends the connection, since the cursor has passed them.
    for (const Json& event : data["events"].Items()) {
        if (self.IsAlive()) {
            OnEvent.Invoke(event);
        }
    }
}

void RealtimeChannel::OnPollFailed(const BackendFailure& failure) {
    _connection->Failure = failure;
    _connection->DueAt = Time::Unscaled() + DelayFailure(++_failuresInARow);
}

}  // namespace Services
