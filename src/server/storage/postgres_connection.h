#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <libpq-fe.h>

namespace Server {

/// A failure of the database, with the SQL state that the server reported, such as "40001".
class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& message, std::string state)
        : std::runtime_error(message), _state(std::move(state)) {}

    /// Another transaction got in the way; the same work, tried again, may well succeed.
    bool IsConflict() const;

private:
    std::string _state;
};

/// One connection to a PostgreSQL server, used by one thread at a time.
class PostgresConnection {
public:
    /// Throws when the server cannot be reached.
    explicit PostgresConnection(const std::string& url);

    PGconn* Get() const { return _connection.get(); }
    /// False once the connection has broken.
    bool IsOpen() const;
    /// Runs statements without parameters.
    void Execute(const char* sql);

    /// Takes the result of a statement, or throws when it failed.
    std::unique_ptr<PGresult, void (*)(PGresult*)> Check(PGresult* result) const;

private:
    std::unique_ptr<PGconn, void (*)(PGconn*)> _connection;
};

}  // namespace Server
