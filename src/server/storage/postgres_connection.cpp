#include "server/storage/postgres_connection.h"

#include <algorithm>
#include <array>

namespace Server {

namespace {

/// Serialization failure, deadlock, and a key that a concurrent transaction took first.
constexpr std::array<std::string_view, 3> ConflictStates = {"40001", "40P01", "23505"};

}  // namespace

bool StorageError::IsConflict() const {
    return std::ranges::find(ConflictStates, _state) != ConflictStates.end();
}

PostgresConnection::PostgresConnection(const std::string& url) : _connection(PQconnectdb(url.c_str()), PQfinish) {
    if (!IsOpen()) {
        throw StorageError("Cannot connect to the database: " + std::string(PQerrorMessage(Get())), "");
    }
    // Notices, such as that a table exists already, are not for the server's log.
    PQsetNoticeProcessor(Get(), [](void*, const char*) {}, nullptr);
    // The server's statements are short, and a plan that the statistics of a young table overprice would otherwise
    // be compiled, at each run, for longer than it takes to run.
    Execute("SET jit = off");
}

bool PostgresConnection::IsOpen() const {
    return _connection && PQstatus(Get()) == CONNECTION_OK;
}

void PostgresConnection::Execute(const char* sql) {
    Check(PQexec(Get(), sql));
}

std::unique_ptr<PGresult, void (*)(PGresult*)> PostgresConnection::Check(PGresult* result) const {
    std::unique_ptr<PGresult, void (*)(PGresult*)> owned(result, PQclear);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        throw StorageError(PQerrorMessage(Get()), state ? state : "");
    }
    return owned;
}

}  // namespace Server
