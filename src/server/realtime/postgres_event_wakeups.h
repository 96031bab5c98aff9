#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/realtime/event_wakeups.h"

namespace Server {

class PostgresConnection;

/// For processes that share a PostgreSQL database: announcements travel as notifications of the database, and a
/// connection of their own listens for them on a thread of its own.
class PostgresEventWakeups final : public EventWakeups {
public:
    /// Returns once it listens. Throws when the database cannot be reached.
    explicit PostgresEventWakeups(std::string url);
    ~PostgresEventWakeups() override;

    /// A failure is logged and costs only the wake-up.
    void Announce(std::span<const std::string> profileIds) override;
    void Listen(Listener listener) override;
    /// Heard once it listens again after its connection broke.
    void ListenForMissed(MissedListener listener) override;

private:
    void Hear(std::stop_token stop, std::unique_ptr<PostgresConnection> connection);
    /// Until it breaks or the stop is requested.
    void HearOn(std::stop_token stop, PostgresConnection& connection);
    std::unique_ptr<PostgresConnection> OpenListening() const;
    /// The payloads, as a JSON array of their texts.
    void Notify(const std::string& payloads);
    void Tell(std::string_view payload);
    void TellMissed();

    std::string _url;
    std::mutex _announcing;
    std::unique_ptr<PostgresConnection> _announcer;
    std::mutex _listening;
    std::vector<Listener> _listeners;
    std::vector<MissedListener> _missedListeners;
    int _stopSignal = -1;
    std::jthread _hearing;
};

}  // namespace Server
