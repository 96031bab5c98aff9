#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "services/backend/backend_client.h"

namespace Services {

/// The player's channel of events from the backend. A server that pushes holds each poll until the player has events
/// and the channel asks again as soon as it is answered; from one that does not, it asks once a second.
///
/// Each poll names the cursor of the last answer, which outlives the connection: after a drop, the next connection
/// goes on from there, so it misses no event that the server still keeps and delivers none twice.
class RealtimeChannel final : public Engine::Owner {
public:
    /// Sends a poll beside the client's other calls, which must not wait behind a held one. The time-out is on top
    /// of the client's own.
    using Sender = std::function<void(Engine::Json arguments, double extraTimeoutSeconds, BackendCallbacks callbacks)>;

    explicit RealtimeChannel(Sender sender);

    void Enable(BackendCallbacks callbacks);
    void Disable();
    RealtimeStatus GetStatus() const;

    Engine::Event<Engine::Json> OnEvent;

private:
    /// Owns its polls, so that the answers to an earlier connection reach nobody.
    struct Connection final : Engine::Owner {
        explicit Connection(BackendCallbacks callbacks) : Callbacks(std::move(callbacks)) {}

        BackendCallbacks Callbacks;
        bool IsAnswered = false;
        std::optional<BackendFailure> Failure;
        /// When to poll again or to report the failure; nothing while a poll is under way.
        std::optional<double> DueAt = 0;
    };

    void Update();
    void OnPolled(const std::string& reply);
    void OnPollFailed(const BackendFailure& failure);

    Sender _send;
    std::unique_ptr<Connection> _connection;
    /// Null until the first answer.
    Engine::Json _cursor;
    /// How long the server may hold the next poll; 0 while it answers at once.
    int _waitSeconds = 0;
    int _failuresInARow = 0;
};

}  // namespace Services
