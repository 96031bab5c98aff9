#include "server/services/player_state.h"

#include "engine/data/utf8.h"
#include "server/backend/operation.h"
#include "server/services/files.h"

namespace Server {

namespace {

constexpr size_t MaxNameLength = 32;
/// Renames a player may make within `RenameWindowMilliseconds`; more is a flood.
constexpr std::int64_t MaxRenames = 10;
constexpr std::int64_t RenameWindowMilliseconds = 60 * 60 * 1000;

const Schema renamesSchema("player_renames", {R"(
    CREATE TABLE IF NOT EXISTS player_renames (
        profile_id TEXT PRIMARY KEY, window_start BIGINT NOT NULL, count BIGINT NOT NULL))"});

bool HasControlCharacter(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t codePoint = Engine::Utf8::TakeFirst(rest);
        if (codePoint < U' ' || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0x2028 || codePoint == 0x2029) {
            return true;
        }
    }
    return false;
}

/// Counts the rename, refusing one past the limit of the current window.
void CountRename(const Call& call) {
    auto row = call.Store.Query("SELECT window_start, count FROM player_renames WHERE profile_id = ?", call.ProfileId);
    const bool isInWindow = row.Next() && call.Now - row.Integer(0) < RenameWindowMilliseconds;
    const std::int64_t windowStart = isInWindow ? row.Integer(0) : call.Now;
    const std::int64_t count = isInWindow ? row.Integer(1) + 1 : 1;
    if (count > MaxRenames) {
        throw Refusal(429, Reason::BadRequest, "Too many renames; try again later");
    }
    call.Store.Run(
        "INSERT INTO player_renames VALUES (?, ?, ?) ON CONFLICT (profile_id) DO UPDATE SET "
        "window_start = excluded.window_start, count = excluded.count",
        call.ProfileId, windowStart, count);
}

/// {"playerName"}: the name other players see, as plain text of one line.
Json UpdateName(const Call& call) {
    const std::string& name = call.RequireName("playerName");
    if (!Engine::Utf8::IsValid(name) || Engine::Utf8::Length(name) > MaxNameLength || HasControlCharacter(name)) {
        throw BadArgument("playerName");
    }
    CountRename(call);
    call.Store.Run("UPDATE profiles SET name = ? WHERE id = ?", name, call.ProfileId);
    return Json::Object({{"playerName", name}});
}

/// {"playerPictureUrl"}: the address of a file that the player shares. The other players' games download it, so an
/// address elsewhere would tell its host who looks at the player.
Json UpdatePictureUrl(const Call& call) {
    const std::string& url = call.RequireName("playerPictureUrl");
    if (!IsOwnSharedFileAddress(call.Store, call.ProfileId, url)) {
        throw BadArgument("playerPictureUrl");
    }
    call.Store.Run("UPDATE profiles SET picture_url = ? WHERE id = ?", url, call.ProfileId);
    return Json::Object({{"playerPictureUrl", url}});
}

const Operation updateName("playerState/updateName", UpdateName);
const Operation updatePictureUrl("playerState/updatePictureUrl", UpdatePictureUrl);

}  // namespace

PlayerCard ReadPlayerCard(Transaction& store, std::string_view profileId) {
    auto row = store.Query("SELECT name, picture_url FROM profiles WHERE id = ?", profileId);
    if (!row.Next()) {
        return {};
    }
    return {.Name = row.Text(0), .PictureUrl = row.Text(1)};
}

}  // namespace Server
