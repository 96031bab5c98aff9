/*
 * Picks the engine from the database setting, makes the storage for it and, when opened rather
 * than merely connected, brings its schema up to date before handing it out.
 */
#include "server/storage/storage.h"

#include <stdexcept>

#include "server/storage/postgres_storage.h"
#include "server/storage/schema.h"
#include "server/storage/sqlite_storage.h"

namespace Server {

namespace {

constexpr std::string_view SqlitePrefix = "sqlite:";
constexpr std::string_view PostgresPrefixes[] = {"postgresql://", "postgres://"};

}  // namespace

std::unique_ptr<Storage> Storage::Connect(const ServerOptions& options) {
    const std::string& url = options.Database;
    for (const std::string_view prefix : PostgresPrefixes) {
        if (url.starts_with(prefix)) {
            return std::make_unique<PostgresStorage>(url);
        }
    }
    // Leaves only an empty setting or one with the SQLite prefix, which the substr below relies
    // on.
    if (!url.empty() && !url.starts_with(SqlitePrefix)) {
        throw std::invalid_argument("'" + url + "' is neither sqlite:PATH nor a postgresql:// address");
    }
    const std::filesystem::path file =
        url.empty() ? options.DataDirectory / "backend.db" : std::filesystem::path(url.substr(SqlitePrefix.size()));
    // A bare name, as in "sqlite:game.db", has no folder to create.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    return std::make_unique<SqliteStorage>(file);
}

std::unique_ptr<Storage> Storage::Open(const ServerOptions& options) {
    std::unique_ptr<Storage> storage = Connect(options);
    // If a migration throws, the storage is destroyed and the exception reaches the caller.
    Schema::ApplyAll(*storage);
    return storage;
}

}  // namespace Server
