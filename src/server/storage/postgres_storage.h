#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/realtime/postgres_event_wakeups.h"
#include "server/storage/storage.h"

namespace Server {

/// A PostgreSQL database, which any number of processes may share. Each call is a serializable transaction of its
/// own on a connection of a pool, tried again when a concurrent one got in its way.
class PostgresStorage final : public Storage {
public:
    explicit PostgresStorage(std::string url);
    ~PostgresStorage() override;

    void Transact(const std::function<void(Transaction&)>& work) override;
    void TransactAlone(const std::function<void(Transaction&)>& work) override;
    /// Without the predicate locks of a serializable transaction, which a read of a crowd's events would take for
    /// each of them.
    void Read(const std::function<void(Transaction&)>& work) override;
    EventWakeups& GetEventWakeups() override { return _wakeups; }

private:
    class Connection;

    /// A connection of the pool, for one call.
    struct Lease {
        explicit Lease(PostgresStorage& pool) : Pool(pool), Held(pool.Borrow()) {}
        ~Lease() { Pool.GiveBack(std::move(Held)); }

        PostgresStorage& Pool;
        std::unique_ptr<Connection> Held;
    };

    void Attempt(Connection& connection, const std::function<void(Transaction&)>& work, bool isReadOnly = false);
    std::unique_ptr<Connection> Borrow();
    void GiveBack(std::unique_ptr<Connection> connection);

    std::string _url;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Connection>> _idle;
    PostgresEventWakeups _wakeups;
};

}  // namespace Server
