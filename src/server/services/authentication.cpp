#include "engine/data/hash.h"
#include "server/backend/operation.h"
#include "server/backend/sessions.h"
#include "server/content_folder.h"
#include "server/services/identities.h"
#include "server/services/statistics.h"

namespace Server {

namespace {

/// The anonymous id is the player's only secret, so one that could be guessed is refused.
constexpr size_t MinAnonymousIdLength = 32;

const Schema profilesSchema("profiles", {R"(
    CREATE TABLE IF NOT EXISTS profiles (
        id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', picture_url TEXT,
        created_at BIGINT NOT NULL, last_login BIGINT, previous_login BIGINT);
    CREATE TABLE IF NOT EXISTS anonymous_ids (hash TEXT PRIMARY KEY, profile_id TEXT NOT NULL REFERENCES profiles))"});

Json NullIfZero(std::int64_t time) {
    return time == 0 ? Json() : Json(time);
}

/// "backend.json" in the content folder may give "sdkSettings" and members of "locationInfo". The server does not
/// know where a player is, and an empty country lets the game use its own guess.
void AddDeploymentSettings(const Call& call, Json& record) {
    const Json settings = Json::Parse(ContentFolder(call.Options.ContentDirectory).Read("backend.json").value_or("{}"));
    Json location = Json::Object({{"country", ""}, {"region", ""}, {"city", ""}, {"revenue", 0.7}, {"tier", 3}});
    for (const auto& [key, value] : settings["locationInfo"].Members()) {
        location[key] = value;
    }
    record["locationInfo"] = std::move(location);
    record["sdkSettings"] = Json::Array(settings["sdkSettings"].Items());
}

/// Opens a session and answers the log-in record.
Json LogIn(const Call& call, const std::string& profileId) {
    call.Store.Run("UPDATE profiles SET previous_login = last_login, last_login = ? WHERE id = ?", call.Now, profileId);
    const std::string session = OpenSession(call, profileId);
    auto profile =
        call.Store.Query("SELECT name, picture_url, created_at, previous_login FROM profiles WHERE id = ?", profileId);
    profile.Next();
    Json record = Json::Object({{"profileId", profileId},
                                {"sessionId", session},
                                {"playerName", profile.Text(0)},
                                {"pictureUrl", profile.Text(1).empty() ? Json() : Json(profile.Text(1))},
                                {"createdAt", profile.Integer(2)},
                                {"lastLogin", call.Now},
                                {"previousLogin", NullIfZero(profile.Integer(3))},
                                {"timeZoneOffset", call.Arguments["timeZoneOffset"].AsDouble()},
                                {"statistics", ReadStatistics(call, profileId)},
                                {"identities", ReadIdentities(call, profileId)}});
    AddDeploymentSettings(call, record);
    return record;
}

std::string FindAnonymousProfile(const Call& call, const std::string& hash) {
    auto row = call.Store.Query("SELECT profile_id FROM anonymous_ids WHERE hash = ?", hash);
    return row.Next() ? row.Text(0) : "";
}

/// The hash under which the installation's id is kept.
std::string RequireAnonymousIdHash(const Call& call) {
    const std::string& anonymousId = call.RequireName("anonymousId");
    if (anonymousId.size() < MinAnonymousIdLength) {
        throw BadArgument("anonymousId");
    }
    return Engine::Sha256(anonymousId);
}

/// {"anonymousId", "mayCreate", "timeZoneOffset"}
Json AuthenticateAnonymous(const Call& call) {
    const std::string hash = RequireAnonymousIdHash(call);
    std::string profileId = FindAnonymousProfile(call, hash);
    if (profileId.empty()) {
        if (!call.Arguments["mayCreate"].AsBool()) {
            throw Refusal(403, Reason::UnknownIdentity, "No profile has this identity");
        }
        profileId = call.NewId();
        call.Store.Run("INSERT INTO profiles (id, created_at) VALUES (?, ?)", profileId, call.Now);
        call.Store.Run("INSERT INTO anonymous_ids VALUES (?, ?)", hash, profileId);
    }
    return LogIn(call, profileId);
}

/// {"authType", "externalId", "token", "anonymousId", "timeZoneOffset"}: only a profile that holds the identity is
/// logged in to. The installation goes along, so that its reconnect and its next anonymous log-in come back to this
/// profile, also when it has just left another.
Json AuthenticateExternal(const Call& call) {
    const std::string& type = call.RequireName("authType");
    const std::string& externalId = call.RequireName("externalId");
    const std::string profileId = FindIdentityProfile(call, type, externalId);
    if (profileId.empty()) {
        throw Refusal(403, Reason::UnknownIdentity, "No profile has this identity");
    }
    CheckIdentityToken(call, type, externalId, call.Arguments["token"].AsString());
    if (call.Arguments.Contains("anonymousId")) {
        call.Store.Run(
            "INSERT INTO anonymous_ids VALUES (?, ?) ON CONFLICT (hash) DO UPDATE SET profile_id = excluded.profile_id",
            RequireAnonymousIdHash(call), profileId);
    }
    return LogIn(call, profileId);
}

const Operation authenticateAnonymous("authentication/anonymous", AuthenticateAnonymous, Access::Anyone);
const Operation authenticateExternal("authentication/external", AuthenticateExternal, Access::Anyone);

}  // namespace

}  // namespace Server
