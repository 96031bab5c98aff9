/*
 * Runs pieces of work as PostgreSQL transactions and tries them again when they conflict.
 * Transact, TransactAlone and Read each take a connection on lease and pass it to Attempt, which
 * begins, runs the work, and commits or rolls back. Borrow and GiveBack keep idle connections for
 * reuse under a mutex. Each connection remembers the statements it has prepared, so a statement is
 * parsed by the server once per connection and then run by name.
 */
#include "server/storage/postgres_storage.h"

#include <charconv>
#include <map>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "server/storage/postgres_connection.h"

namespace Server {

namespace {

/// A crowd of calls that meet, such as many new players at once, gets through a few at each round.
constexpr int MostAttempts = 40;
/// The advisory lock of `TransactAlone`, apart from the turns of `Transaction::TakeTurn`, which are small numbers.
constexpr std::int64_t AloneLock = std::int64_t{0x42} << 40;
constexpr Oid BigIntType = 20;
constexpr Oid TextType = 25;
constexpr Oid DoubleType = 701;
constexpr int TextFormat = 0;
constexpr int BinaryFormat = 1;

/// Writes `$1`, `$2`... for the `?` of the statement, outside of quotes.
std::string NumberParameters(std::string_view sql) {
    // "a = ? AND b = '?'" becomes "a = $1 AND b = '?'". A doubled quote inside a text flips the
    // flag twice, so the text still counts as quoted.
    std::string numbered;
    int count = 0;
    bool isQuoted = false;
    for (const char character : sql) {
        isQuoted = character == '\'' ? !isQuoted : isQuoted;
        if (character == '?' && !isQuoted) {
            numbered += fmt::format("${}", ++count);
        } else {
            numbered += character;
        }
    }
    return numbered;
}

Oid TypeOf(const StoredValue& value) {
    // The order must match the alternatives of StoredValue, since index() picks the type: whole
    // number, double, text.
    static constexpr Oid types[] = {BigIntType, DoubleType, TextType};
    return types[value.index()];
}

class PostgresRows final : public RowSource {
public:
    explicit PostgresRows(std::unique_ptr<PGresult, void (*)(PGresult*)> result) : _result(std::move(result)) {}

    // The row starts at -1, so Next must be called once before the first row can be read.
    bool Next() override { return ++_row < PQntuples(_result.get()); }

    std::int64_t Integer(int column) const override {
        const std::string_view text = View(column);
        // Results come as text. from_chars leaves the value alone when it finds no number, so a
        // null column, which libpq gives as an empty text, reads as 0.
        std::int64_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    std::string Text(int column) const override { return std::string(View(column)); }

private:
    std::string_view View(int column) const {
        // The view points into the result that this object owns, so Text copies it before handing
        // it out.
        return {PQgetvalue(_result.get(), _row, column), static_cast<size_t>(PQgetlength(_result.get(), _row, column))};
    }

    std::unique_ptr<PGresult, void (*)(PGresult*)> _result;
    int _row = -1;
};

/// Spreads the next attempts of transactions that met, so that they do not meet again.
void PauseBeforeAttempt(int attempt) {
    thread_local std::minstd_rand random(std::random_device{}());
    // The longest pause doubles with each attempt and then stays level: 1000 microseconds after
    // the first, 2000 after the second, 64,000 from the seventh on.
    std::uniform_int_distribution<int> microseconds(0, 500 << std::min(attempt, 7));
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
}

}  // namespace

class PostgresStorage::Connection final : public Transaction {
public:
    explicit Connection(const std::string& url) : _connection(url) {}

    bool IsOpen() const { return _connection.IsOpen(); }
    void Begin(bool isReadOnly) {
        // A read sees one snapshot throughout. A writing transaction that could not have run in
        // some serial order fails with a conflict, which Attempt answers by running the work
        // again.
        _connection.Execute(isReadOnly ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"
                                       : "BEGIN ISOLATION LEVEL SERIALIZABLE");
    }
    void Commit() { _connection.Execute("COMMIT"); }

    /// Leaves the connection as it was before `Begin`, if it still stands.
    void RollBack() {
        // An idle connection has nothing to undo, as when BEGIN itself failed. PQexec is called
        // directly, so that a ROLLBACK that fails does not throw over the error being handled.
        if (PQtransactionStatus(_connection.Get()) != PQTRANS_IDLE) {
            PQclear(PQexec(_connection.Get(), "ROLLBACK"));
        }
    }

    Dialect GetDialect() const override { return Dialect::Postgres; }
    void RunScript(SqlText sql) override { _connection.Execute(sql.Text); }
    // This lock ends with the transaction, so it needs no unlock.
    void TakeTurn(std::int64_t turn) override { Run("SELECT pg_advisory_xact_lock(?)", turn); }

protected:
    Rows QueryWith(SqlText sql, std::span<const StoredValue> parameters) override {
        return Rows(std::make_unique<PostgresRows>(Execute(sql, parameters)));
    }

    int RunWith(SqlText sql, std::span<const StoredValue> parameters) override {
        const auto result = Execute(sql, parameters);
        const char* changes = PQcmdTuples(result.get());
        // libpq gives an empty text for commands that count no rows, such as CREATE TABLE; that
        // becomes 0.
        return *changes ? std::atoi(changes) : 0;
    }

private:
    std::unique_ptr<PGresult, void (*)(PGresult*)> Execute(SqlText sql, std::span<const StoredValue> parameters) {
        const size_t count = parameters.size();
        // Owns the texts of the numbers that the pointers in values refer to. It has its full size
        // from the start, so no text moves before the statement has run.
        std::vector<std::string> numbers(count);
        std::vector<const char*> values(count);
        std::vector<int> lengths(count);
        std::vector<int> formats(count, TextFormat);
        for (size_t index = 0; index < count; ++index) {
            if (const auto* text = std::get_if<std::string_view>(&parameters[index])) {
                // Sent as it is, so that it need not end in a null.
                values[index] = text->data();
                lengths[index] = static_cast<int>(text->size());
                formats[index] = BinaryFormat;
            } else {
                numbers[index] = std::visit([](auto number) { return fmt::format("{}", number); }, parameters[index]);
                values[index] = numbers[index].c_str();
            }
        }
        const std::string& name = Prepare(sql, parameters);
        return _connection.Check(PQexecPrepared(_connection.Get(), name.c_str(), static_cast<int>(count), values.data(),
                                                lengths.data(), formats.data(), TextFormat));
    }

    /// Each statement is prepared once, with the types of its first parameters.
    const std::string& Prepare(SqlText sql, std::span<const StoredValue> parameters) {
        // The key is the address of the text and not its words, so the text must stay in place,
        // unchanged, as long as the connection lives. The same words at another address are
        // prepared again.
        auto [statement, isNew] = _statements.try_emplace(sql.Text);
        if (isNew) {
            std::vector<Oid> types;
            for (const StoredValue& parameter : parameters) {
                types.push_back(TypeOf(parameter));
            }
            // The new entry is counted already, so the first name is "s1". PostgreSQL keeps
            // prepared statements through a rollback, so the map still holds when Attempt runs the
            // work again.
            const std::string name = fmt::format("s{}", _statements.size());
            try {
                _connection.Check(PQprepare(_connection.Get(), name.c_str(), NumberParameters(sql.Text).c_str(),
                                            static_cast<int>(types.size()), types.data()));
            } catch (...) {
                // Without this, the next call would find the entry and run a statement with an
                // empty name.
                _statements.erase(statement);
                throw;
            }
            statement->second = name;
        }
        return statement->second;
    }

    PostgresConnection _connection;
    std::map<const char*, std::string> _statements;
};

// _wakeups reads the member, as the parameter has been moved from by then; this needs _url to be
// declared before it.
PostgresStorage::PostgresStorage(std::string url) : _url(std::move(url)), _wakeups(_url) {}

// Defined here because Connection is a complete type only in this file, and destroying the idle
// connections needs that.
PostgresStorage::~PostgresStorage() = default;

void PostgresStorage::Transact(const std::function<void(Transaction&)>& work) {
    const Lease lease(*this);
    Attempt(*lease.Held, work);
}

void PostgresStorage::TransactAlone(const std::function<void(Transaction&)>& work) {
    const Lease lease(*this);
    // Held outside the transaction, so that its snapshot is taken only once the lock is had.
    lease.Held->Run("SELECT pg_advisory_lock(?)", AloneLock);
    // The lock belongs to the session and outlives both commit and rollback, so each way out has
    // to release it. A connection put back with the lock still held would block TransactAlone on
    // the others.
    try {
        Attempt(*lease.Held, work);
    } catch (...) {
        lease.Held->Run("SELECT pg_advisory_unlock(?)", AloneLock);
        throw;
    }
    lease.Held->Run("SELECT pg_advisory_unlock(?)", AloneLock);
}

void PostgresStorage::Read(const std::function<void(Transaction&)>& work) {
    const Lease lease(*this);
    Attempt(*lease.Held, work, true);
}

void PostgresStorage::Attempt(Connection& connection, const std::function<void(Transaction&)>& work, bool isReadOnly) {
    // The work may run up to 40 times, so whatever it changes outside the transaction must bear
    // repeating. The commit stands inside the try because a conflict may show up only there. Other
    // errors leave after the first rollback.
    for (int attempt = 1;; ++attempt) {
        try {
            connection.Begin(isReadOnly);
            work(connection);
            connection.Commit();
            return;
        } catch (const StorageError& error) {
            connection.RollBack();
            if (!error.IsConflict() || attempt == MostAttempts) {
                throw;
            }
        } catch (...) {
            connection.RollBack();
            throw;
        }
        PauseBeforeAttempt(attempt);
    }
}

std::unique_ptr<PostgresStorage::Connection> PostgresStorage::Borrow() {
    {
        // The lock covers only the list; a new connection is opened after its release, so a slow
        // connect holds up no other caller. Nothing here caps the number of connections.
        const std::lock_guard lock(_mutex);
        if (!_idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(_idle.back());
            _idle.pop_back();
            return connection;
        }
    }
    return std::make_unique<Connection>(_url);
}

void PostgresStorage::GiveBack(std::unique_ptr<Connection> connection) {
    // A broken connection is dropped, and the next call opens a new one.
    if (connection->IsOpen()) {
        const std::lock_guard lock(_mutex);
        _idle.push_back(std::move(connection));
    }
}

}  // namespace Server
