/*
 * Stores JSON entities that each belong to one player, and answers the requests to create, list
 * and update them. Creation sets version 1 and each update adds one, so a caller can name the
 * version it last saw and is refused if another write came between. An update first passes
 * CheckWriteAccess, which settles whether the row exists and may be written, and hands back the
 * version to compare.
 */
#include "server/services/entities.h"

#include "server/backend/operation.h"

namespace Server {

// Columns are read by position, so the query must select them in the order the header gives. The
// type is not among them: the caller's value goes into every entry.
Json ListedEntities(Rows& rows, const std::string& type) {
    Json entities = Json::Array();
    while (rows.Next()) {
        entities.Add(Json::Object({{"entityId", rows.Text(0)},
                                   {"entityType", type},
                                   {"version", rows.Integer(1)},
                                   {"createdAt", rows.Integer(2)},
                                   {"updatedAt", rows.Integer(3)},
                                   {"data", Json::Parse(rows.Text(4))}}));
    }
    return Json::Object({{"entities", std::move(entities)}});
}

namespace {

/// What players other than the owner may do with an entity.
enum OtherAccess { NoAccess, ReadAccess, WriteAccess };

// Versions start at 1, so -1 cannot be mistaken for a stored one.
constexpr std::int64_t AnyVersion = -1;

// The second step has a form for each database. SQLite cannot add a primary key column to an
// existing table, so the rows move to a new one. The copy goes by position, so the new table must
// list its columns after ordinal in the old order.
const Schema entitiesSchema("entities",
                            {R"(
        CREATE TABLE IF NOT EXISTS entities (
            id TEXT PRIMARY KEY, owner_id TEXT NOT NULL, type TEXT NOT NULL, other_access BIGINT NOT NULL,
            version BIGINT NOT NULL, created_at BIGINT NOT NULL, updated_at BIGINT NOT NULL, data TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS entities_by_owner ON entities (owner_id, type))",
                             // The order of creation, which SQLite kept only in its row ids.
                             {R"(
        CREATE TABLE entities_in_order (
            ordinal INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, owner_id TEXT NOT NULL, type TEXT NOT NULL,
            other_access BIGINT NOT NULL, version BIGINT NOT NULL, created_at BIGINT NOT NULL,
            updated_at BIGINT NOT NULL, data TEXT NOT NULL);
        INSERT INTO entities_in_order SELECT rowid, * FROM entities;
        DROP TABLE entities;
        ALTER TABLE entities_in_order RENAME TO entities;
        CREATE INDEX entities_by_owner ON entities (owner_id, type))",
                              "ALTER TABLE entities ADD COLUMN ordinal BIGINT GENERATED ALWAYS AS IDENTITY"}});

/// {"entityType", "data", "acl": {"other": 0 to 2}}
Json CreateEntity(const Call& call) {
    const Json& other = call.RequireObject("acl")["other"];
    // The fallback of -1 lies below NoAccess, so it fails the range check.
    const int access = other.AsInt(-1);
    if (access < NoAccess || access > WriteAccess) {
        throw BadArgument("acl");
    }
    const std::string id = call.NewId();
    call.Store.Run(
        "INSERT INTO entities (id, owner_id, type, other_access, version, created_at, updated_at, data) "
        "VALUES (?, ?, ?, ?, 1, ?, ?, ?)",
        id, call.ProfileId, call.RequireName("entityType"), access, call.Now, call.Now,
        call.RequireObject("data").ToString());
    return Json::Object({{"entityId", id}, {"version", 1}});
}

/// {"entityType"}: the caller's own, oldest first.
Json ListEntities(const Call& call) {
    const std::string& type = call.RequireName("entityType");
    auto rows = call.Store.Query(
        "SELECT id, version, created_at, updated_at, data FROM entities WHERE owner_id = ? AND type = ? "
        "ORDER BY ordinal",
        call.ProfileId, type);
    return ListedEntities(rows, type);
}

/// Answers the entity's version, or refuses a caller who may not change it.
std::int64_t CheckWriteAccess(const Call& call, const std::string& id) {
    // The type must match as well: a known id under another type is answered with 404.
    auto row = call.Store.Query("SELECT owner_id, other_access, version FROM entities WHERE id = ? AND type = ?", id,
                                call.RequireName("entityType"));
    if (!row.Next()) {
        throw Refusal(404, Reason::MissingRecord, "There is no such entity");
    }
    // The owner passes whatever other_access says; for anyone else ReadAccess is not enough.
    if (row.Text(0) != call.ProfileId && row.Integer(1) != WriteAccess) {
        throw Refusal(403, Reason::AccessDenied, "The entity belongs to another player");
    }
    return row.Integer(2);
}

/// {"entityId", "entityType", "data", "version": the one to replace, or -1 for any}
Json UpdateEntity(const Call& call) {
    const std::string& id = call.RequireName("entityId");
    const std::int64_t expected = call.RequireInteger("version");
    const std::int64_t version = CheckWriteAccess(call, id);
    // With version 4 stored, a request naming 4 or -1 goes through and is answered with 5, while
    // one naming 3 gets 409 and changes nothing.
    if (expected != AnyVersion && expected != version) {
        throw Refusal(409, Reason::VersionMismatch, "The entity has changed meanwhile");
    }
    call.Store.Run("UPDATE entities SET version = version + 1, updated_at = ?, data = ? WHERE id = ?", call.Now,
                   call.RequireObject("data").ToString(), id);
    return Json::Object({{"entityId", id}, {"version", version + 1}});
}

const Operation createEntity("entity/create", CreateEntity);
const Operation listEntities("entity/list", ListEntities);
const Operation updateEntity("entity/update", UpdateEntity);

}  // namespace

}  // namespace Server
