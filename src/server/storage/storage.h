#pragma once

#include <functional>
#include <memory>

#include "server/realtime/event_wakeups.h"
#include "server/server_options.h"
#include "server/storage/transaction.h"

namespace Server {

/// The server's database, on either engine. Any thread may use it.
class Storage {
public:
    /// `ServerOptions::Database` tells which: "sqlite:PATH", a "postgresql://" address, or, when empty, the SQLite
    /// file of the data folder. Creates or migrates the schema. Throws when the database cannot be used.
    static std::unique_ptr<Storage> Open(const ServerOptions& options);
    /// The same, leaving the schema as it is, for a tool that looks into a database or mends it.
    static std::unique_ptr<Storage> Connect(const ServerOptions& options);

    virtual ~Storage() = default;

    /// Runs the work as one transaction and returns once its changes are durable. If it throws, or the commit fails,
    /// nothing of it is kept and the exception arrives here. The work may run on another thread, and more than once
    /// when another transaction got in its way, so it must touch nothing but the transaction.
    virtual void Transact(const std::function<void(Transaction&)>& work) = 0;
    /// Runs work that only reads, in a transaction that sees what was committed before it began, and never gets in
    /// another's way.
    virtual void Read(const std::function<void(Transaction&)>& work) { Transact(work); }
    /// The same, alone among all the servers of the database, and seeing everything that they committed before.
    virtual void TransactAlone(const std::function<void(Transaction&)>& work) = 0;
    /// Reaches every process that serves this database.
    virtual EventWakeups& GetEventWakeups() = 0;
};

}  // namespace Server
