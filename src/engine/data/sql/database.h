#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* connection);

    /// The file is no database or its content is broken, as opposed to a full disk or a missing right.
    bool IsDamage() const;
    /// Nothing more could be written: the disk or the size allowed to this process is full.
    bool IsFull() const;
    /// The file or its folder may only be read.
    bool IsReadOnly() const;

private:
    int _code;
    int _extendedCode;
};

/// The answer to a query, read a row at a time. Columns count from 0; null reads as 0 or as the empty text.
/// A parameter whose type is known only when running.
using DatabaseValue = std::variant<std::int64_t, double, std::string_view>;

class DatabaseRows {
public:
    explicit DatabaseRows(sqlite3_stmt* statement) : _statement(statement) {}
    DatabaseRows(DatabaseRows&& other) noexcept;
    ~DatabaseRows();

    /// Moves to the first or the next row; false when there is none.
    bool Next();

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    void Bind(int index, std::integral auto value) { BindInteger(index, static_cast<std::int64_t>(value)); }
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);
    void BindInteger(int index, std::int64_t value);
    void BindValue(int index, const DatabaseValue& value);
    void Check(int code) const;

    sqlite3_stmt* _statement;
};

/// SQL that is known when compiling, so that outside input can only ever be a parameter.
struct SqlText {
    consteval SqlText(const char* text) : Text(text) {}

    const char* Text;
};

/// An SQLite file whose commits are atomic and survive a crash. One thread uses it at a time; failures throw
/// `DatabaseError`.
///
///     database.Run("INSERT INTO scores VALUES (?, ?)", name, points);
///     for (auto rows = database.Query("SELECT name FROM scores WHERE points > ?", least); rows.Next();) { ... }
class Database {
public:
    /// A new file is readable by its owner only. It is locked against other processes while it is open.
    explicit Database(const std::filesystem::path& file);
    /// Only reads the file as it lies, without its journal or any lock, for a folder that may not be written.
    static Database OpenToRead(const std::filesystem::path& file);
    Database(Database&&) = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs statements without parameters, such as a schema.
    void RunScript(SqlText sql);

    /// The same text must not be queried again while its rows are being read.
    DatabaseRows Query(SqlText sql, const auto&... parameters) {
        DatabaseRows rows(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, parameters), ...);
        return rows;
    }

    /// Answers how many rows were inserted, updated or deleted.
    int Run(SqlText sql, const auto&... parameters) {
        Query(sql, parameters...).Next();
        return CountChanges();
    }

    /// The same, with parameters chosen when running.
    DatabaseRows QueryWith(SqlText sql, std::span<const DatabaseValue> parameters);
    int RunWith(SqlText sql, std::span<const DatabaseValue> parameters);

    /// Keeps all of the work's changes or, when it throws, none. Transactions nest; the outermost one commits.
    void Transaction(const std::function<void()>& work);
    /// After a grave failure, such as a full disk, SQLite ends every open transaction by itself.
    bool IsInTransaction() const;

private:
    Database();

    sqlite3_stmt* Prepare(SqlText sql);
    int CountChanges() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<const char*, sqlite3_stmt*> _statements;
};

}  // namespace Engine
