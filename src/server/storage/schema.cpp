/*
 * Keeps a registry of schema steps by part and brings a database up to them. Constructing a Schema
 * enters its part in the registry; ApplyAll then reads the stored versions, refuses a database
 * that is ahead, and runs the steps still to be taken. The registry has no lock, so parts must be
 * registered before ApplyAll runs.
 */
#include "server/storage/schema.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "server/storage/storage.h"

namespace Server {

namespace {

// Built on first use, so that Schema objects constructed during static initialization find it
// ready, whatever order their files come in.
std::map<std::string, std::vector<Migration>, std::less<>>& Parts() {
    static std::map<std::string, std::vector<Migration>, std::less<>> parts;
    return parts;
}

std::map<std::string, std::int64_t> ReadVersions(Transaction& store) {
    store.RunScript("CREATE TABLE IF NOT EXISTS schema_versions (part TEXT PRIMARY KEY, version BIGINT NOT NULL)");
    std::map<std::string, std::int64_t> versions;
    for (auto rows = store.Query("SELECT part, version FROM schema_versions"); rows.Next();) {
        versions[rows.Text(0)] = rows.Integer(1);
    }
    return versions;
}

void RefuseNewer(const std::map<std::string, std::int64_t>& versions) {
    for (const auto& [part, version] : versions) {
        const auto known = Parts().find(part);
        // A part that is not registered counts as 0, so a stored version of 1 is already refused.
        const auto knownVersion = known == Parts().end() ? 0 : std::ssize(known->second);
        if (version > knownVersion) {
            throw std::runtime_error(fmt::format(
                "The database was made by a newer server: its part '{}' is at version {}, and this server knows {}. "
                "Run that newer server, or another database.",
                part, version, knownVersion));
        }
    }
}

// `from` counts the steps already taken, which makes it the index of the next one: with 1 of 3
// stored, steps 2 and 3 run and 3 is written. A part that is up to date writes nothing.
void Migrate(Transaction& store, const std::string& part, const std::vector<Migration>& migrations, std::int64_t from) {
    for (auto step = from; step < std::ssize(migrations); ++step) {
        const Migration& migration = migrations[step];
        store.RunScript(store.GetDialect() == Dialect::Sqlite ? migration.Sqlite : migration.Postgres);
    }
    if (from < std::ssize(migrations)) {
        store.Run(
            "INSERT INTO schema_versions VALUES (?, ?) ON CONFLICT (part) DO UPDATE SET version = excluded.version",
            part, std::ssize(migrations));
    }
}

}  // namespace

Schema::Schema(std::string_view part, std::initializer_list<Migration> migrations) {
    Parts()[std::string(part)] = migrations;
}

void Schema::ApplyAll(Storage& storage) {
    // Two servers that start together must not both migrate.
    storage.TransactAlone([](Transaction& store) {
        const std::map<std::string, std::int64_t> versions = ReadVersions(store);
        // Must come before the first migration, as it looks at all the parts at once.
        RefuseNewer(versions);
        for (const auto& [part, migrations] : Parts()) {
            const auto stored = versions.find(part);
            Migrate(store, part, migrations, stored == versions.end() ? 0 : stored->second);
        }
    });
}

}  // namespace Server
