#include "server/services/identities.h"

#include "engine/data/hash.h"
#include "server/backend/operation.h"
#include "server/services/sign_in_provider.h"

// An account of the test sign-in needs a token that the sign-in gave it. Other identities cannot be asked about, so
// one is trusted with the token that came with its attach; their ids are nobody's account that a player could lose.
// Only a hash of the token is kept.

namespace Server {

namespace {

const Schema identitiesSchema("identities",
                              {R"(
        CREATE TABLE IF NOT EXISTS identities (
            type TEXT NOT NULL, external_id TEXT NOT NULL, profile_id TEXT NOT NULL, token_hash TEXT NOT NULL,
            PRIMARY KEY (type, external_id));
        CREATE INDEX IF NOT EXISTS identities_by_profile ON identities (profile_id))",
                               // The order of attaching, which SQLite kept only in its row ids.
                               {R"(
        CREATE TABLE identities_in_order (
            ordinal INTEGER PRIMARY KEY, type TEXT NOT NULL, external_id TEXT NOT NULL, profile_id TEXT NOT NULL,
            token_hash TEXT NOT NULL, UNIQUE (type, external_id));
        INSERT INTO identities_in_order SELECT rowid, * FROM identities;
        DROP TABLE identities;
        ALTER TABLE identities_in_order RENAME TO identities;
        CREATE INDEX identities_by_profile ON identities (profile_id))",
                                "ALTER TABLE identities ADD COLUMN ordinal BIGINT GENERATED ALWAYS AS IDENTITY"}});

/// The caller's identity of that type, if any.
std::string FindOwnIdentity(const Call& call, std::string_view type) {
    auto row =
        call.Store.Query("SELECT external_id FROM identities WHERE profile_id = ? AND type = ?", call.ProfileId, type);
    return row.Next() ? row.Text(0) : "";
}

/// {"authType", "externalId", "token"}: binds the identity to the caller's profile, or renews its token. A profile
/// holds one identity of each type.
Json AttachIdentity(const Call& call) {
    const std::string& type = call.RequireName("authType");
    const std::string& externalId = call.RequireName("externalId");
    const std::string& token = call.RequireName("token");
    RequireIdentityToken(call, type, externalId, token);
    const std::string holder = FindIdentityProfile(call, type, externalId);
    if (!holder.empty() && holder != call.ProfileId) {
        throw Refusal(409, Reason::MergeProfiles, "The identity belongs to another profile");
    }
    const std::string own = FindOwnIdentity(call, type);
    if (!own.empty() && own != externalId) {
        throw Refusal(409, Reason::DuplicateIdentityType, "The profile has another identity of this type");
    }
    BindIdentity(call, type, externalId, token);
    return Json::Object({{"identities", ReadIdentities(call, call.ProfileId)}});
}

/// {"authType", "externalId"}: only the profile that holds the identity may let it go.
Json DetachIdentity(const Call& call) {
    const std::string& type = call.RequireName("authType");
    const std::string& externalId = call.RequireName("externalId");
    if (FindIdentityProfile(call, type, externalId) != call.ProfileId) {
        throw Refusal(404, Reason::MissingRecord, "The profile has no such identity");
    }
    call.Store.Run("DELETE FROM identities WHERE type = ? AND external_id = ?", type, externalId);
    return Json::Object({{"identities", ReadIdentities(call, call.ProfileId)}});
}

Json ListIdentities(const Call& call) {
    return Json::Object({{"identities", ReadIdentities(call, call.ProfileId)}});
}

const Operation attachIdentity("identity/attach", AttachIdentity);
const Operation listIdentities("identity/list", ListIdentities);
const Operation detachIdentity("identity/detach", DetachIdentity);

}  // namespace

std::string FindIdentityProfile(const Call& call, std::string_view type, std::string_view externalId) {
    auto row =
        call.Store.Query("SELECT profile_id FROM identities WHERE type = ? AND external_id = ?", type, externalId);
    return row.Next() ? row.Text(0) : "";
}

void CheckIdentityToken(const Call& call, std::string_view type, std::string_view externalId, std::string_view token) {
    auto row =
        call.Store.Query("SELECT token_hash FROM identities WHERE type = ? AND external_id = ?", type, externalId);
    if (!row.Next()) {
        throw Refusal(403, Reason::TokenDoesNotMatchUser, "The token does not match the identity");
    }
    if (row.Text(0) == Engine::Sha256(token)) {
        return;
    }
    // A platform gives a new token at each sign-in, and a one-time code is spent by the call that carries it.
    if (!ProviderVouches(call, type, externalId, token)) {
        throw Refusal(403, Reason::TokenDoesNotMatchUser, "The token does not match the identity");
    }
    call.Store.Run("UPDATE identities SET token_hash = ? WHERE type = ? AND external_id = ?", Engine::Sha256(token),
                   type, externalId);
}

void BindIdentity(const Call& call, std::string_view type, std::string_view externalId, std::string_view token) {
    call.Store.Run(
        "INSERT INTO identities (type, external_id, profile_id, token_hash) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (type, external_id) DO UPDATE SET profile_id = excluded.profile_id, "
        "token_hash = excluded.token_hash",
        type, externalId, call.ProfileId, Engine::Sha256(token));
}

void RequireIdentityToken(const Call& call, std::string_view type, std::string_view externalId,
                          std::string_view token) {
    if (IsProviderAccount(call, type, externalId) && !ProviderVouches(call, type, externalId, token)) {
        throw Refusal(403, Reason::TokenDoesNotMatchUser, "The token does not match the identity");
    }
}

Json ReadIdentities(const Call& call, std::string_view profileId) {
    Json identities = Json::Object();
    for (auto rows = call.Store.Query("SELECT type, external_id FROM identities WHERE profile_id = ? ORDER BY ordinal",
                                      profileId);
         rows.Next();) {
        identities[rows.Text(0)] = rows.Text(1);
    }
    return identities;
}

}  // namespace Server
