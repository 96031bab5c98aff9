#pragma once

#include <initializer_list>
#include <string_view>

#include "server/storage/transaction.h"

namespace Server {

class Storage;

/// One step of a schema. Most are written once for both engines; those that cannot be are written for each.
struct Migration {
    consteval Migration(const char* both) : Sqlite(both), Postgres(both) {}
    consteval Migration(const char* sqlite, const char* postgres) : Sqlite(sqlite), Postgres(postgres) {}

    SqlText Sqlite;
    SqlText Postgres;
};

/// The tables of one part of the server, such as "entities", and the numbered steps that made them: the first is
/// step 1, and a step, once released, is never changed, only followed by another. A part refers only to its own
/// tables. The database keeps how far each part has come in `schema_versions`.
///
///     const Schema notesSchema("notes", {"CREATE TABLE IF NOT EXISTS notes (profile_id TEXT, text TEXT)",
///                                        "ALTER TABLE notes ADD COLUMN written_at BIGINT NOT NULL DEFAULT 0"});
struct Schema {
    Schema(std::string_view part, std::initializer_list<Migration> migrations);

    /// Takes every part to its latest step, in one transaction. Refuses, changing nothing, a database in which a part
    /// has come further than this server knows, or that has a part that it does not know.
    static void ApplyAll(Storage& storage);
};

}  // namespace Server
