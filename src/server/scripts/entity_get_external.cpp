#include "server/backend/operation.h"
#include "server/services/entities.h"
#include "server/services/identities.h"

namespace Server {

namespace {

constexpr int ReadAccess = 1;

/// {"externalId", "authType", "entityType"}: the entities of that type, readable by others, of the profile that
/// holds the identity; none when no profile does.
Json GetExternalEntities(const Call& call) {
    const std::string& type = call.RequireName("entityType");
    const std::string owner = FindIdentityProfile(call, call.RequireName("authType"), call.RequireName("externalId"));
    auto rows = call.Store.Query(
        "SELECT id, version, created_at, updated_at, data FROM entities "
        "WHERE owner_id = ? AND type = ? AND (owner_id = ? OR other_access >= ?) ORDER BY ordinal",
        owner, type, call.ProfileId, ReadAccess);
    return ListedEntities(rows, type);
}

const Script getExternalEntities("entity/entity_get_external", GetExternalEntities);

}  // namespace

}  // namespace Server
