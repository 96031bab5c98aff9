/*
 * Implements the user endpoints of the older REST API: making accounts, logging in by password or
 * social identity, and keeping a save and the last passed level. Registration and the log-ins all
 * end in Token, which issues an access token; the save and level handlers turn that token back
 * into a user id with RequireLegacyUser. Everything runs in the caller's transaction, so a thrown
 * refusal also undoes the handler's earlier writes.
 */
#include <algorithm>
#include <cctype>

#include "engine/data/hash.h"
#include "engine/data/numbers.h"
#include "engine/data/utf8.h"
#include "server/legacy/legacy_endpoint.h"
#include "server/legacy/password_hash.h"
#include "server/services/identities.h"
#include "server/services/player_state.h"
#include "server/storage/schema.h"

namespace Server {

namespace {

constexpr size_t MinPasswordBytes = 6;
constexpr size_t MaxPasswordBytes = 128;
constexpr size_t MaxLoginBytes = 64;
// Measured with Utf8::Length, whereas the limits around it count bytes.
constexpr size_t MaxLegacyNameLength = 32;
constexpr size_t MaxSaveBytes = 1 << 20;
/// Wrong passwords allowed for a login within `FailureWindowMilliseconds`; more are a guess at it.
constexpr std::int64_t MaxFailedLogIns = 10;
constexpr std::int64_t FailureWindowMilliseconds = 15 * 60 * 1000;
/// The save's text once it has been imported into the backend.
constexpr std::string_view MigratedSave = "migrated";
/// A social account's player whom the older server never named.
constexpr std::string_view UnnamedPlayer = "Player";

// "login" and "password_hash" may be null because social users have neither, and UNIQUE lets many
// null logins stand side by side. "failed_since" starts at 0, so the first wrong password opens a
// new window. The insert into legacy_identities names no columns and relies on their order here.
const Schema legacyUsersSchema("legacy_users", {R"(
    CREATE TABLE IF NOT EXISTS legacy_users (
        id TEXT PRIMARY KEY, login TEXT UNIQUE, password_hash TEXT, name TEXT NOT NULL, language TEXT NOT NULL,
        last_level BIGINT NOT NULL DEFAULT 0, save_data TEXT NOT NULL DEFAULT '', migrated BIGINT NOT NULL DEFAULT 0,
        failed_log_ins BIGINT NOT NULL DEFAULT 0, failed_since BIGINT NOT NULL DEFAULT 0, created_at BIGINT NOT NULL);
    CREATE TABLE IF NOT EXISTS legacy_identities (
        type TEXT NOT NULL, external_id TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES legacy_users,
        PRIMARY KEY (type, external_id)))"});

// Stores only the hash, so the token itself exists nowhere but in this reply. The user's row must
// already be there, since the name is read without testing whether a row was found.
LegacyAnswer Token(const Call& call, const std::string& userId) {
    const std::string token = call.NewSecret();
    call.Store.Run("INSERT INTO legacy_tokens VALUES (?, ?, ?)", Engine::Sha256(token), userId, call.Now);
    auto name = call.Store.Query("SELECT name FROM legacy_users WHERE id = ?", userId);
    name.Next();
    return Json::Object({{"access_token", token}, {"name", name.Text(0)}});
}

const std::string& RequireLogin(const Call& call) {
    const std::string& login = call.RequireName("login");
    const bool isPlain = std::ranges::all_of(login, [](char c) {
        // The cast is needed because std::isalnum is undefined for negative values, which bytes
        // above 0x7F have where char is signed.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '@' || c == '-';
    });
    if (!isPlain || login.size() > MaxLoginBytes) {
        throw BadArgument("login");
    }
    return login;
}

// Applies to new accounts only; a log-in just compares whatever was sent with the stored hash.
const std::string& RequirePassword(const Call& call) {
    const std::string& password = call.Arguments["password"].AsString();
    if (password.size() < MinPasswordBytes || password.size() > MaxPasswordBytes) {
        throw BadArgument("password");
    }
    return password;
}

/// One line of text, as other players see names.
std::string RequirePlayerName(const Call& call) {
    const std::string& name = call.RequireName("name");
    // Catches line breaks and tabs among the characters below the space, and DEL.
    const bool hasControl =
        std::ranges::any_of(Engine::Utf8::Decode(name), [](char32_t c) { return c < U' ' || c == 0x7F; });
    if (!Engine::Utf8::IsValid(name) || Engine::Utf8::Length(name) > MaxLegacyNameLength || hasControl) {
        throw BadArgument("name");
    }
    return name;
}

/// {"login", "password", "name", "language"}
LegacyAnswer Register(const Call& call) {
    const std::string& login = RequireLogin(call);
    const std::string& password = RequirePassword(call);
    const std::string name = RequirePlayerName(call);
    const std::string& language = call.Arguments["language"].AsString();
    if (language.size() > 8) {
        throw BadArgument("language");
    }
    const std::string id = call.NewId();
    // The UNIQUE login decides in the same statement that inserts, so there is no gap between a
    // check and the write. When the login exists, nothing is inserted and the count is 0.
    const int added = call.Store.Run(
        "INSERT INTO legacy_users (id, login, password_hash, name, language, created_at) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (login) DO NOTHING",
        id, login, PasswordHash::Make(password, call.NewSecret().substr(0, 32)), name, language, call.Now);
    if (added == 0) {
        throw Refusal(409, Reason::BadRequest, "The login is taken");
    }
    return Token(call, id);
}

/// Counts a wrong password, refusing once there were too many lately, and forgets them after a right one.
void CountLogIn(const Call& call, const std::string& userId, bool isRight) {
    if (isRight) {
        // Only the count is cleared. "failed_since" stays, so a wrong password soon after may
        // still belong to the old window, counting from 1.
        call.Store.Run("UPDATE legacy_users SET failed_log_ins = 0 WHERE id = ?", userId);
        return;
    }
    // The window runs from its first wrong password, not the latest. A failure at 0 min opens it
    // with 1, one at 10 min makes 2, and one at 16 min is past the 15 minutes, so the count
    // restarts at 1 and the window at that moment. Both CASEs see the row's old values, so the
    // order of the two assignments does not matter.
    call.Store.Run(
        "UPDATE legacy_users SET failed_log_ins = CASE WHEN ? - failed_since > ? THEN 1 ELSE failed_log_ins + 1 END, "
        "failed_since = CASE WHEN ? - failed_since > ? THEN ? ELSE failed_since END WHERE id = ?",
        call.Now, FailureWindowMilliseconds, call.Now, FailureWindowMilliseconds, call.Now, userId);
}

/// {"login", "password"}
LegacyAnswer Authenticate(const Call& call) {
    const std::string& login = RequireLogin(call);
    const std::string& password = call.Arguments["password"].AsString();
    auto user = call.Store.Query(
        "SELECT id, password_hash, failed_log_ins, failed_since FROM legacy_users WHERE login = ?", login);
    if (!user.Next()) {
        // The same status and text as for a wrong password below.
        throw Refusal(403, Reason::AccessDenied, "Wrong login or password");
    }
    const std::string id = user.Text(0);
    const std::string hash = user.Text(1);
    // Tested before the password, so during the lock even the right one is refused. The tenth
    // wrong password still gets 403 and the eleventh attempt 429. A locked attempt is not counted
    // and does not lengthen the window. At exactly 15 minutes the lock still holds; a millisecond
    // later CountLogIn would start a new window, so the two comparisons have to stay
    // complementary.
    if (user.Integer(2) >= MaxFailedLogIns && call.Now - user.Integer(3) <= FailureWindowMilliseconds) {
        throw Refusal(429, Reason::AccessDenied, "Too many wrong passwords; try again later");
    }
    const bool isRight = PasswordHash::Matches(password, hash);
    CountLogIn(call, id, isRight);
    if (!isRight) {
        // The count stays although the call is refused.
        return LegacyAnswer::Refused(403, "Wrong login or password");
    }
    return Token(call, id);
}

/// The older server's user of a social account, made at its first log-in as the older builds did. The backend must
/// hold the identity with this very token.
LegacyAnswer AuthenticateSocial(const Call& call, std::string_view type, std::string_view idField,
                                std::string_view tokenField) {
    const std::string& externalId = call.RequireName(idField);
    // No result is looked at, so a refusal has to arrive as an exception; it must come before the
    // lookup, which hands out a token for a known account.
    CheckIdentityToken(call, type, externalId, call.Arguments[tokenField].AsString());
    // The type is part of the key, so equal ids from two networks belong to different users.
    auto known =
        call.Store.Query("SELECT user_id FROM legacy_identities WHERE type = ? AND external_id = ?", type, externalId);
    if (known.Next()) {
        return Token(call, known.Text(0));
    }
    const std::string name = ReadPlayerCard(call.Store, FindIdentityProfile(call, type, externalId)).Name;
    const std::string id = call.NewId();
    // Login and password hash stay null, so Authenticate, which searches by login, cannot find
    // this user. The row goes in before the identity, which references it.
    call.Store.Run("INSERT INTO legacy_users (id, name, language, created_at) VALUES (?, ?, '', ?)", id,
                   name.empty() ? std::string(UnnamedPlayer) : name, call.Now);
    call.Store.Run("INSERT INTO legacy_identities VALUES (?, ?, ?)", type, externalId, id);
    return Token(call, id);
}

// The type text is both passed to the backend's identity check and stored in legacy_identities;
// changing it would cut existing players off from their rows. The same holds for the three
// handlers below.
LegacyAnswer AuthenticateFacebook(const Call& call) {
    return AuthenticateSocial(call, "Facebook", "fb_user_id", "fb_access_token");
}

LegacyAnswer AuthenticateGooglePlay(const Call& call) {
    return AuthenticateSocial(call, "Google", "gp_user_id", "gp_access_token");
}

LegacyAnswer AuthenticateSteam(const Call& call) {
    return AuthenticateSocial(call, "Steam", "steam_user_id", "steam_access_token");
}

LegacyAnswer AuthenticateGameCenter(const Call& call) {
    return AuthenticateSocial(call, "GameCenter", "gc_user_id", "gc_access_token");
}

/// {"access_token"}: the save as the older builds uploaded it, or "migrated" once it was imported.
LegacyAnswer GetSaveData(const Call& call) {
    auto save = call.Store.Query("SELECT save_data, migrated FROM legacy_users WHERE id = ?", RequireLegacyUser(call));
    save.Next();
    // The flag only changes the answer: the stored save stays in its row. A user who never
    // uploaded gets an empty text.
    return save.Integer(1) != 0 ? Json(MigratedSave) : Json(save.Text(0));
}

/// {"access_token", "save_data"}: how the older builds kept their saves here.
LegacyAnswer SetSaveData(const Call& call) {
    const std::string user = RequireLegacyUser(call);
    const std::string& save = call.Arguments["save_data"].AsString();
    if (save.size() > MaxSaveBytes || !Engine::Utf8::IsValid(save)) {
        throw BadArgument("save_data");
    }
    // Testing "migrated" inside the UPDATE makes check and write one step; zero changed rows means
    // that the save was already marked as imported.
    if (call.Store.Run("UPDATE legacy_users SET save_data = ? WHERE id = ? AND migrated = 0", save, user) == 0) {
        throw Refusal(409, Reason::BadRequest, "The save was imported already");
    }
    return Json("ok");
}

/// {"access_token", "is_migrated": "true" or "false"}
LegacyAnswer SaveDataMigrated(const Call& call) {
    const std::string& flag = call.Arguments["is_migrated"].AsString();
    // Only these exact spellings pass. "false" undoes the mark, after which GetSaveData returns
    // the stored text again and SetSaveData accepts uploads.
    if (flag != "true" && flag != "false") {
        throw BadArgument("is_migrated");
    }
    call.Store.Run("UPDATE legacy_users SET migrated = ? WHERE id = ?", flag == "true" ? 1 : 0,
                   RequireLegacyUser(call));
    return Json("ok");
}

/// {"access_token", "level"}: a queued report of a passed level.
LegacyAnswer PassLevel(const Call& call) {
    const std::optional<std::int64_t> level = Engine::ParseInt64(call.Arguments["level"].AsString());
    if (!level || *level < 0 || *level > 100'000) {
        throw BadArgument("level");
    }
    // The condition lets the level only rise: with 12 stored, a late report of 9 changes nothing
    // and is still answered "ok", as is a report sent twice.
    call.Store.Run("UPDATE legacy_users SET last_level = ? WHERE id = ? AND last_level < ?", *level,
                   RequireLegacyUser(call), *level);
    return Json("ok");
}

// Each constant's constructor puts its own address into the path table, so these have to remain
// objects that live as long as the program. A new handler is reachable only once it has such a
// line.
const LegacyEndpoint registerUser("user/register", Register);
const LegacyEndpoint authenticate("user/authenticate", Authenticate);
const LegacyEndpoint authenticateFacebook("user/facebook_authenticate", AuthenticateFacebook);
const LegacyEndpoint authenticateGooglePlay("user/google_play_authenticate", AuthenticateGooglePlay);
const LegacyEndpoint authenticateSteam("user/steam_authenticate", AuthenticateSteam);
const LegacyEndpoint authenticateGameCenter("user/game_center_authenticate", AuthenticateGameCenter);
const LegacyEndpoint getSaveData("user/get_save_data", GetSaveData);
const LegacyEndpoint setSaveData("user/set_save_data", SetSaveData);
const LegacyEndpoint saveDataMigrated("user/save_data_migrated", SaveDataMigrated);
const LegacyEndpoint passLevel("user/pass_level", PassLevel);

}  // namespace

}  // namespace Server
