#pragma once

#include <memory>
#include <string_view>

#include "server/reply.h"
#include "server/server_options.h"
#include "server/storage/storage.h"

namespace Server {

/// Checks each call's session and runs its operation on the database. Any thread may call it.
class Backend {
public:
    /// Throws when the database cannot be used.
    explicit Backend(ServerOptions options);

    /// Returns only once what the call wrote would survive a crash.
    Reply Answer(std::string_view operationName, std::string_view session, std::string_view body);

    /// Hears of the events that calls store, in this process or in another on the same database.
    EventWakeups& GetEventWakeups() { return _storage->GetEventWakeups(); }
    /// For the real-time channel, which reads the events of many held polls at once, their sessions checked before.
    Storage& GetStorage() { return *_storage; }
    /// Milliseconds since 1970, as the calls see them.
    std::int64_t ReadClock() const { return _options.Clock(); }

private:
    Reply Run(std::string_view operationName, std::string_view session, std::string_view body);

    ServerOptions _options;
    std::unique_ptr<Storage> _storage;
};

}  // namespace Server
