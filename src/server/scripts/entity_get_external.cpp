#include "server/backend/operation.h"
#include "server/services/identities.h"

namespace Server {

namespace {

constexpr int ReadAccess = 1;

/// {"externalId", "authType", "entityType"}: the entities of that type, readable by others, of the profile that
/// holds the identity; none when no profile does.
Json GetExternalEntities(const Call& call) {
    const std::string& type = call.RequireName("entityType");
    const std::string owner = FindIdentityProfile(call, call.RequireName("authType"), call.RequireName("externalId"));
    Json entities = Json::Array();
    for (auto rows =
             call.Store.Query("SELECT id, version, created_at, updated_at, data FROM entities "
                              "WHERE owner_id = ? AND type = ? AND (owner_id = ? OR other_access >= ?) ORDER BY rowid",
                              owner, type, call.ProfileId, ReadAccess);
         rows.Next();) {
        entities.Add(Json::Object({{"entityId", rows.Text(0)},
                                   {"entityType", type},
                                   {"version", rows.Integer(1)},
                                   {"createdAt", rows.Integer(2)},
                                   {"updatedAt", rows.Integer(3)},
                                   {"data", Json::Parse(rows.Text(4))}}));
    }
    return Json::Object({{"entities", std::move(entities)}});
}

const Script getExternalEntities("entity/entity_get_external", GetExternalEntities);

}  // namespace

}  // namespace Server
