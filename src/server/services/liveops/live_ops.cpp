#include <iostream>

#include "engine/data/hash.h"
#include "server/backend/operation.h"
#include "server/services/liveops/live_ops_data.h"

/// The live-ops service that the game's client talks to: the game's data that the operator edits, and each player's
/// profile, behind a log-in of its own.
namespace Server {

namespace {

constexpr std::int64_t SessionIdleMilliseconds = 24 * 3'600'000;
/// A profile holds a few records; one larger than this is not the game's.
constexpr size_t MaxProfileBytes = 16 * 1024;

const Schema liveOpsSchema("liveops", {R"(
    CREATE TABLE IF NOT EXISTS liveops_sessions (
        hash TEXT PRIMARY KEY, profile_id TEXT NOT NULL, used_at BIGINT NOT NULL);
    CREATE TABLE IF NOT EXISTS liveops_profiles (
        profile_id TEXT PRIMARY KEY, profile TEXT NOT NULL, version BIGINT NOT NULL, level BIGINT NOT NULL,
        payments TEXT NOT NULL))"});

LiveOpsData DataOf(const Call& call) {
    return LiveOpsData(ContentFolder(call.Options.ContentDirectory));
}

/// The game's id and its public key, which every call of the client carries.
void CheckGame(const Call& call) {
    if (call.Arguments["gameId"].AsString() != call.Options.LiveOpsGameId ||
        call.Arguments["publicKey"].AsString() != call.Options.LiveOpsPublicKey) {
        throw Refusal(403, Reason::AccessDenied, "The game id or the public key is wrong");
    }
}

/// The player of the live-ops session, who may only ask for their own profile.
std::string CheckLiveOpsSession(const Call& call) {
    CheckGame(call);
    auto row = call.Store.Query("SELECT profile_id FROM liveops_sessions WHERE hash = ? AND used_at >= ?",
                                Engine::Sha256(call.Session), call.Now - SessionIdleMilliseconds);
    if (call.Session.empty() || !row.Next()) {
        throw Refusal(403, Reason::SessionExpired, "The live-ops session is unknown or has expired");
    }
    std::string profileId = row.Text(0);
    if (call.Arguments.Contains("userId") && call.Arguments["userId"].AsString() != profileId) {
        std::cerr << "Player " << profileId << " asked for another player's live-ops profile\n";
        throw Refusal(403, Reason::AccessDenied, "The profile belongs to another player");
    }
    return profileId;
}

/// {"gameId", "publicKey", "environment"}: the settings documents, which are the same for every player.
Json Init(const Call& call) {
    CheckGame(call);
    return Json::Object({{"documents", DataOf(call).ReadDocuments()}});
}

/// {"gameId", "publicKey", "name": the backend's profile id, "password"}: a live-ops session for that player.
Json Authenticate(const Call& call) {
    CheckGame(call);
    const std::string& name = call.RequireName("name");
    if (call.Arguments["password"].AsString() != call.Options.LiveOpsPassword) {
        std::cerr << "A live-ops log-in as " << name << " was refused: wrong password\n";
        throw Refusal(403, Reason::AccessDenied, "The name or the password is wrong");
    }
    if (!call.Store.Query("SELECT 1 FROM profiles WHERE id = ?", name).Next()) {
        throw Refusal(403, Reason::UnknownIdentity, "The name or the password is wrong");
    }
    const std::string session = call.NewSecret();
    call.Store.Run("DELETE FROM liveops_sessions WHERE used_at < ?", call.Now - SessionIdleMilliseconds);
    call.Store.Run("INSERT INTO liveops_sessions VALUES (?, ?, ?)", Engine::Sha256(session), name, call.Now);
    return Json::Object({{"session", session}, {"userId", name}});
}

struct StoredProfile {
    Json Profile = Json::Object();
    std::int64_t Version = 0;
    int Level = 1;
};

StoredProfile ReadProfile(const Call& call, const std::string& profileId) {
    auto row = call.Store.Query("SELECT profile, version, level FROM liveops_profiles WHERE profile_id = ?", profileId);
    if (!row.Next()) {
        return {};
    }
    return {.Profile = Json::TryParse(row.Text(0)).value_or(Json::Object()),
            .Version = row.Integer(1),
            .Level = static_cast<int>(row.Integer(2))};
}

/// {"gameId", "publicKey"}: what the player sees now: the profile with its version, the running offers and events,
/// the segments and the variants of the tests.
Json ReadPlayer(const Call& call) {
    const std::string profileId = CheckLiveOpsSession(call);
    const StoredProfile stored = ReadProfile(call, profileId);
    const LiveOpsData data = DataOf(call);
    return Json::Object({{"profile", stored.Profile},
                         {"version", stored.Version},
                         {"offers", data.ListActive("offers.json", "Offers", call.Now)},
                         {"events", data.ListActive("events.json", "Events", call.Now)},
                         {"segments", data.ListSegments(stored.Level)},
                         {"abTests", data.AssignTests(profileId)}});
}

/// {"gameId", "publicKey", "profile", "baseVersion", "level", "payments"}: stores the profile when it was made from
/// the newest copy, and answers its new version; otherwise refuses with 409, and the client resolves the conflict.
Json SaveProfile(const Call& call) {
    const std::string profileId = CheckLiveOpsSession(call);
    const std::string profile = call.RequireObject("profile").ToString();
    if (profile.size() > MaxProfileBytes) {
        throw Refusal(413, Reason::BadRequest, "The profile is too large");
    }
    const std::int64_t baseVersion = call.RequireInteger("baseVersion");
    const std::int64_t level = call.RequireInteger("level");
    if (level < 1 || level > INT32_MAX) {
        throw BadArgument("level");
    }
    const std::string payments = call.Arguments["payments"].IsObject() ? call.Arguments["payments"].ToString() : "{}";
    if (ReadProfile(call, profileId).Version != baseVersion) {
        throw Refusal(409, Reason::VersionMismatch, "The service holds a newer profile");
    }
    call.Store.Run(
        "INSERT INTO liveops_profiles VALUES (?, ?, ?, ?, ?) ON CONFLICT (profile_id) DO UPDATE SET profile = "
        "excluded.profile, version = excluded.version, level = excluded.level, payments = excluded.payments",
        profileId, profile, baseVersion + 1, level, payments);
    return Json::Object({{"version", baseVersion + 1}});
}

const Operation init("liveops/init", Init, Access::Anyone);
const Operation authenticate("liveops/authenticate", Authenticate, Access::Anyone);
const Operation readPlayer("liveops/player", ReadPlayer, Access::Anyone);
const Operation saveProfile("liveops/profile/save", SaveProfile, Access::Anyone);

}  // namespace

}  // namespace Server
