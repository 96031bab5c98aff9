#pragma once

#include <optional>

#include "engine/base/event.h"
#include "services/backend/backend_client.h"

namespace Services {

/// Asks the backend for the player's new events once a second.
class RealtimeChannel final : public Engine::Owner {
public:
    explicit RealtimeChannel(IBackendClient& client);

    void Enable(BackendCallbacks callbacks);
    void Disable();
    RealtimeStatus GetStatus() const;

    Engine::Event<Engine::Json> OnEvent;

private:
    /// Owns its polls, so that the answers to an earlier connection reach nobody.
    struct Connection final : Engine::Owner {
        explicit Connection(BackendCallbacks callbacks) : Callbacks(std::move(callbacks)) {}

        BackendCallbacks Callbacks;
        /// Null until the first answer.
        Engine::Json Cursor;
        std::optional<BackendFailure> Failure;
        /// When to poll again or to report the failure; nothing while a poll is under way.
        std::optional<double> DueAt = 0;
    };

    void Update();
    void OnPolled(const std::string& reply);
    void OnPollFailed(const BackendFailure& failure);

    IBackendClient& _client;
    std::unique_ptr<Connection> _connection;
};

}  // namespace Services
