#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/sql/database.h"

namespace Server {

/// SQL that is known when compiling, so that outside input can only ever be a parameter. Statements are written in
/// what both engines understand, with `?` for each parameter.
using Engine::SqlText;
using StoredValue = Engine::DatabaseValue;

/// A query's answer as an engine reads it.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual bool Next() = 0;
    virtual std::int64_t Integer(int column) const = 0;
    virtual std::string Text(int column) const = 0;
};

/// The answer to a query, read a row at a time. Columns count from 0; null reads as 0 or as the empty text.
class Rows {
public:
    explicit Rows(std::unique_ptr<RowSource> source) : _source(std::move(source)) {}

    /// Moves to the first or the next row; false when there is none.
    bool Next() { return _source->Next(); }
    std::int64_t Integer(int column) const { return _source->Integer(column); }
    std::string Text(int column) const { return _source->Text(column); }

private:
    std::unique_ptr<RowSource> _source;
};

enum class Dialect { Sqlite, Postgres };

/// What a call sees of the database: one open transaction. The same text must not be queried again while its rows
/// are being read.
///
///     call.Store.Run("INSERT INTO scores VALUES (?, ?)", name, points);
///     for (auto rows = call.Store.Query("SELECT name FROM scores WHERE points > ?", least); rows.Next();) { ... }
class Transaction {
public:
    virtual ~Transaction() = default;

    Rows Query(SqlText sql, const auto&... parameters) {
        const std::array<StoredValue, sizeof...(parameters)> values = {ToValue(parameters)...};
        return QueryWith(sql, values);
    }
    /// Answers how many rows were inserted, updated or deleted.
    int Run(SqlText sql, const auto&... parameters) {
        const std::array<StoredValue, sizeof...(parameters)> values = {ToValue(parameters)...};
        return RunWith(sql, values);
    }

    virtual Dialect GetDialect() const = 0;
    /// Runs statements without parameters, such as a schema.
    virtual void RunScript(SqlText sql) = 0;
    /// Holds the numbered turn until the commit, so that the transactions that take it commit one after another.
    /// Values that a table numbers itself then become visible in the order of their numbers.
    virtual void TakeTurn(std::int64_t turn) = 0;

protected:
    virtual Rows QueryWith(SqlText sql, std::span<const StoredValue> parameters) = 0;
    virtual int RunWith(SqlText sql, std::span<const StoredValue> parameters) = 0;

private:
    static StoredValue ToValue(std::integral auto value) { return static_cast<std::int64_t>(value); }
    static StoredValue ToValue(double value) { return value; }
    static StoredValue ToValue(std::string_view value) { return value; }
};

}  // namespace Server
