#include "server/backend/sessions.h"

#include "engine/data/hash.h"
#include "server/backend/operation.h"

namespace Server {

namespace {

constexpr std::int64_t SessionRenewalMilliseconds = 3'600'000;
constexpr std::int64_t SessionIdleMilliseconds = 24 * SessionRenewalMilliseconds;

const Schema sessionsSchema("sessions", {R"(
    CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, profile_id TEXT NOT NULL, used_at BIGINT NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_use ON sessions (used_at))"});

}  // namespace

std::string OpenSession(const Call& call, std::string_view profileId) {
    std::string session = call.NewSecret();
    // Swept by one log-in in sixteen: a sweep reads where every concurrent log-in writes, and only one of them can
    // commit on PostgreSQL.
    if (session.starts_with('0')) {
        call.Store.Run("DELETE FROM sessions WHERE used_at < ?", call.Now - SessionIdleMilliseconds);
    }
    call.Store.Run("INSERT INTO sessions VALUES (?, ?, ?)", Engine::Sha256(session), profileId, call.Now);
    return session;
}

std::string CheckSession(const Call& call, std::string_view session) {
    const std::string hash = Engine::Sha256(session);
    auto row = call.Store.Query("SELECT profile_id, used_at FROM sessions WHERE hash = ? AND used_at >= ?", hash,
                                call.Now - SessionIdleMilliseconds);
    if (!row.Next()) {
        throw Refusal(403, Reason::SessionExpired, "The session is unknown or has expired");
    }
    std::string profileId = row.Text(0);
    // Renewed seldom, so that a call that only reads need not wait for the disk.
    if (call.Now - row.Integer(1) > SessionRenewalMilliseconds) {
        call.Store.Run("UPDATE sessions SET used_at = ? WHERE hash = ?", call.Now, hash);
    }
    return profileId;
}

}  // namespace Server
