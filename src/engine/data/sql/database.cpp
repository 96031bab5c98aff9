/*
 * Wraps an SQLite connection, its prepared statements and its errors. A query takes a statement
 * from the cache in Database, binds the parameters and hands it out as DatabaseRows, which steps
 * through it and resets it when destroyed. Database owns the statements, so rows must be gone
 * before it is.
 */
#include "engine/data/sql/database.h"

#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace Engine {

// Copies the message and codes at once, since the next call on the connection may replace them.
DatabaseError::DatabaseError(sqlite3* connection)
    : std::runtime_error(sqlite3_errmsg(connection)),
      _code(sqlite3_errcode(connection)),
      _extendedCode(sqlite3_extended_errcode(connection)) {}

bool DatabaseError::IsDamage() const {
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

bool DatabaseError::IsFull() const {
    // A write cut short by the size limit of the process reports itself as a failed write.
    return _code == SQLITE_FULL || _extendedCode == SQLITE_IOERR_WRITE;
}

bool DatabaseError::IsReadOnly() const {
    return _code == SQLITE_READONLY || _code == SQLITE_CANTOPEN || _code == SQLITE_PERM;
}

DatabaseRows::DatabaseRows(DatabaseRows&& other) noexcept : _statement(std::exchange(other._statement, nullptr)) {}

DatabaseRows::~DatabaseRows() {
    // Reset rather than finalized, as the statement stays in the cache for the next query. After a
    // move it is null, which SQLite ignores.
    sqlite3_reset(_statement);
}

bool DatabaseRows::Next() {
    const int code = sqlite3_step(_statement);
    Check(code);
    return code == SQLITE_ROW;
}

std::int64_t DatabaseRows::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double DatabaseRows::Real(int column) const {
    return sqlite3_column_double(_statement, column);
}

std::string DatabaseRows::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
}

void DatabaseRows::Bind(int index, double value) {
    Check(sqlite3_bind_double(_statement, index, value));
}

void DatabaseRows::Bind(int index, std::string_view value) {
    // A null pointer would bind SQL null, and an empty view may hold one. SQLITE_TRANSIENT makes
    // SQLite copy the bytes, so the view need not live until the step.
    const char* bytes = value.empty() ? "" : value.data();
    Check(sqlite3_bind_text64(_statement, index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void DatabaseRows::BindInteger(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement, index, value));
}

void DatabaseRows::BindValue(int index, const DatabaseValue& value) {
    std::visit([&](const auto& held) { Bind(index, held); }, value);
}

void DatabaseRows::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(sqlite3_db_handle(_statement));
    }
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    // SQLite gives its journal the rights of the file, and takes an empty file for an empty database.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    // SQLite can give a handle even when opening fails. Owned here, it is closed after the error
    // has read its message.
    _connection.reset(connection);
    if (code != SQLITE_OK) {
        throw DatabaseError(connection);
    }
    // Exclusive locking comes before WAL, so that no shared memory file is needed. Foreign keys
    // are set here because they belong to the connection, not the file.
    RunScript(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY;");
}

Database::Database() : _connection(nullptr, sqlite3_close) {}

Database Database::OpenToRead(const std::filesystem::path& file) {
    Database database;
    // immutable lets SQLite skip locks and change checks, so the file must not change while it is
    // open.
    const std::string uri = "file:" + file.string() + "?mode=ro&immutable=1";
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database._connection.reset(connection);
    if (code != SQLITE_OK) {
        throw DatabaseError(connection);
    }
    return database;
}

Database::~Database() {
    // Must come before the connection closes: sqlite3_close refuses while statements remain.
    for (const auto& [text, statement] : _statements) {
        sqlite3_finalize(statement);
    }
}

void Database::RunScript(SqlText sql) {
    if (sqlite3_exec(_connection.get(), sql.Text, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(_connection.get());
    }
}

void Database::Transaction(const std::function<void()>& work) {
    const bool isOutermost = !IsInTransaction();
    Run("SAVEPOINT work");
    try {
        work();
        // For the outermost savepoint this is the commit. Inside the try, a failed commit is
        // undone too.
        Run("RELEASE work");
    } catch (...) {
        // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE has to remove it.
        const char* undo = isOutermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work";
        // The result is ignored: SQLite may have ended the transaction already, and the first
        // exception is the one to pass on.
        sqlite3_exec(_connection.get(), undo, nullptr, nullptr, nullptr);
        throw;
    }
}

DatabaseRows Database::QueryWith(SqlText sql, std::span<const DatabaseValue> parameters) {
    DatabaseRows rows(Prepare(sql));
    int index = 0;
    for (const DatabaseValue& parameter : parameters) {
        // SQLite counts parameters from 1. A reset keeps old bindings, so each placeholder needs a
        // value every time.
        rows.BindValue(++index, parameter);
    }
    return rows;
}

int Database::RunWith(SqlText sql, std::span<const DatabaseValue> parameters) {
    QueryWith(sql, parameters).Next();
    return CountChanges();
}

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

sqlite3_stmt* Database::Prepare(SqlText sql) {
    // Keyed by the pointer, not the text. SqlText is built when compiling, so its pointer stays
    // valid; the same text at another address is only prepared again. A failed prepare leaves
    // null, and the next call retries.
    sqlite3_stmt*& statement = _statements[sql.Text];
    if (!statement && sqlite3_prepare_v2(_connection.get(), sql.Text, -1, &statement, nullptr) != SQLITE_OK) {
        throw DatabaseError(_connection.get());
    }
    return statement;
}

int Database::CountChanges() const {
    // Statements other than INSERT, UPDATE and DELETE leave the count of the last of those.
    return sqlite3_changes(_connection.get());
}

}  // namespace Engine
