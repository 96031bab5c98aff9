#include "server/services/identities.h"

#include "engine/data/hash.h"
#include "server/backend/operation.h"

// Nothing here can ask a social service whether a token is genuine, so an identity is trusted with the token that
// came with its attach, and only a hash of that token is kept.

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

/// {"authType", "externalId", "token"}: binds the identity to the caller's profile, or renews its token.
Json AttachIdentity(const Call& call) {
    const std::string& type = call.RequireName("authType");
    const std::string& externalId = call.RequireName("externalId");
    const std::string holder = FindIdentityProfile(call, type, externalId);
    if (!holder.empty() && holder != call.ProfileId) {
        throw Refusal(409, Reason::MergeProfiles, "The identity belongs to another profile");
    }
    call.Store.Run(
        "INSERT INTO identities (type, external_id, profile_id, token_hash) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (type, external_id) DO UPDATE SET token_hash = excluded.token_hash",
        type, externalId, call.ProfileId, Engine::Sha256(call.RequireName("token")));
    return Json::Object({{"identities", ReadIdentities(call, call.ProfileId)}});
}

const Operation attachIdentity("identity/attach", AttachIdentity);

}  // namespace

std::string FindIdentityProfile(const Call& call, std::string_view type, std::string_view externalId) {
    auto row =
        call.Store.Query("SELECT profile_id FROM identities WHERE type = ? AND external_id = ?", type, externalId);
    return row.Next() ? row.Text(0) : "";
}

void CheckIdentityToken(const Call& call, std::string_view type, std::string_view externalId, std::string_view token) {
    auto row =
        call.Store.Query("SELECT token_hash FROM identities WHERE type = ? AND external_id = ?", type, externalId);
    if (!row.Next() || row.Text(0) != Engine::Sha256(token)) {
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
