#include "server/backend/operation.h"
#include "server/services/identities.h"

namespace Server {

namespace {

/// {"externalId", "authToken", "authType"}: moves the identity to the caller's profile, whichever profile held it. A
/// profile that holds another identity of that type keeps it, and the script answers no success.
Json RebindIdentity(const Call& call) {
    const std::string& type = call.RequireName("authType");
    const std::string& externalId = call.RequireName("externalId");
    const std::string& token = call.RequireName("authToken");
    const std::string holder = FindIdentityProfile(call, type, externalId);
    // Taking an identity from another profile needs the proof that its own log-in needs, or a guessed token would
    // lock its player out.
    if (!holder.empty() && holder != call.ProfileId) {
        CheckIdentityToken(call, type, externalId, token);
    } else {
        RequireIdentityToken(call, type, externalId, token);
    }
    const Json own = ReadIdentities(call, call.ProfileId)[type];
    if (own.IsString() && own.AsString() != externalId) {
        return Json::Object({{"success", false}, {"reason", "The profile has another identity of this type"}});
    }
    BindIdentity(call, type, externalId, token);
    return Json::Object({{"success", true}, {"identities", ReadIdentities(call, call.ProfileId)}});
}

const Script rebindIdentity("identity/identity_rebind", RebindIdentity);

}  // namespace

}  // namespace Server
