#include "server/storage/sqlite_storage.h"

namespace Server {

namespace {

class SqliteRows final : public RowSource {
public:
    explicit SqliteRows(Engine::DatabaseRows rows) : _rows(std::move(rows)) {}

    bool Next() override { return _rows.Next(); }
    std::int64_t Integer(int column) const override { return _rows.Integer(column); }
    std::string Text(int column) const override { return _rows.Text(column); }

private:
    Engine::DatabaseRows _rows;
};

}  // namespace

class SqliteStorage::Connection final : public Transaction {
public:
    explicit Connection(Engine::Database& database) : _database(database) {}

    Dialect GetDialect() const override { return Dialect::Sqlite; }
    void RunScript(SqlText sql) override { _database.RunScript(sql); }
    // Only one transaction is open at a time.
    void TakeTurn(std::int64_t) override {}

protected:
    Rows QueryWith(SqlText sql, std::span<const StoredValue> parameters) override {
        return Rows(std::make_unique<SqliteRows>(_database.QueryWith(sql, parameters)));
    }
    int RunWith(SqlText sql, std::span<const StoredValue> parameters) override {
        return _database.RunWith(sql, parameters);
    }

private:
    Engine::Database& _database;
};

SqliteStorage::SqliteStorage(const std::filesystem::path& file)
    : _database(file), _connection(std::make_unique<Connection>(_database)) {
    // An event sent to a crowd touches a page of the index by player for almost each of them: with the small cache
    // of the default, the call reads most of them from the file again.
    _database.RunScript("PRAGMA cache_size = -32768");
    // Each checkpoint waits for the disk once more, and copies pages that the saves of the next few moments would
    // change again: with 64 players pushing 50 kB saves, the default of 4 MB checkpoints several times a second.
    // The log is left at its largest size between checkpoints, since cutting it costs more than the checkpoints
    // save; it goes when the file is closed.
    _database.RunScript("PRAGMA wal_autocheckpoint = 16384");
}

SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::Transact(const std::function<void(Transaction&)>& work) {
    _commits.Run([&] { work(*_connection); });
}

}  // namespace Server
