#pragma once

#include <string_view>

#include "engine/data/sql/database.h"
#include "server/backend/group_commit.h"
#include "server/realtime/local_event_wakeups.h"
#include "server/reply.h"
#include "server/server_options.h"

namespace Server {

/// Checks each call's session and runs its operation on the database. Any thread may call it.
class Backend {
public:
    explicit Backend(ServerOptions options);

    /// Returns only once what the call wrote would survive a crash.
    Reply Answer(std::string_view operationName, std::string_view session, std::string_view body);

    /// Announces the players whose calls stored events for them.
    EventWakeups& GetEventWakeups() { return _wakeups; }

private:
    Reply Run(std::string_view operationName, std::string_view session, std::string_view body);

    ServerOptions _options;
    Engine::Database _database;
    GroupCommit _commits{_database};
    LocalEventWakeups _wakeups;
};

}  // namespace Server
