#pragma once

#include <filesystem>

#include "server/realtime/local_event_wakeups.h"
#include "server/storage/group_commit.h"
#include "server/storage/storage.h"

namespace Server {

/// One file, which this process alone may open. Calls run one at a time; those that arrive during a commit share
/// the next one.
class SqliteStorage final : public Storage {
public:
    explicit SqliteStorage(const std::filesystem::path& file);
    ~SqliteStorage() override;

    void Transact(const std::function<void(Transaction&)>& work) override;
    /// No other process can open the file.
    void TransactAlone(const std::function<void(Transaction&)>& work) override { Transact(work); }
    EventWakeups& GetEventWakeups() override { return _wakeups; }

private:
    class Connection;

    Engine::Database _database;
    std::unique_ptr<Connection> _connection;
    GroupCommit _commits{_database};
    LocalEventWakeups _wakeups;
};

}  // namespace Server
