#include "server/services/sign_in_provider.h"

#include <algorithm>
#include <array>

#include "engine/data/hash.h"
#include "server/backend/operation.h"

// The social platforms cannot be reached from here, so the server plays their sign-in: the game's own sheet, marked as
// the test sign-in, picks one of a few test accounts of a platform, and the server gives it a token, as a platform's
// sign-in gives one. The backend's identity calls then ask this service whether a token is genuine, as they would ask
// the platform. Only hashes of the tokens are kept: a token is 32 random bytes, so a plain digest is enough.

namespace Server {

namespace {

constexpr std::array Platforms = {std::string_view("Facebook"), std::string_view("Google")};
constexpr size_t MaxAccountBytes = 32;
/// As long as a platform's token is good for.
constexpr std::int64_t TokenLifetimeMs = 60LL * 24 * 60 * 60 * 1000;
/// Older tokens of the account are taken back, so that sign-ins in a loop cannot fill the store.
constexpr int MaxLiveTokens = 8;

const Schema providerSchema("sign_in_provider", {R"(
    CREATE TABLE IF NOT EXISTS provider_accounts (
        platform TEXT NOT NULL, account TEXT NOT NULL, user_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
        email TEXT NOT NULL, PRIMARY KEY (platform, account));
    CREATE TABLE IF NOT EXISTS provider_tokens (
        token_hash TEXT PRIMARY KEY, platform TEXT NOT NULL, user_id TEXT NOT NULL, issued_at BIGINT NOT NULL,
        expires_at BIGINT NOT NULL);
    CREATE INDEX IF NOT EXISTS provider_tokens_by_user ON provider_tokens (platform, user_id))"});

const std::string& RequirePlatform(const Call& call) {
    const std::string& platform = call.RequireName("platform");
    if (std::ranges::find(Platforms, platform) == Platforms.end()) {
        throw BadArgument("platform");
    }
    return platform;
}

/// Lower-case letters, digits and hyphens, as the sheet's account keys are written.
const std::string& RequireAccount(const Call& call) {
    const std::string& account = call.RequireName("account");
    const bool isPlain = std::ranges::all_of(
        account, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
    if (account.size() > MaxAccountBytes || !isPlain) {
        throw BadArgument("account");
    }
    return account;
}

/// "tester-2" is shown as "Tester 2".
std::string DisplayNameOf(std::string account) {
    std::ranges::replace(account, '-', ' ');
    if (account[0] >= 'a' && account[0] <= 'z') {
        account[0] = static_cast<char>(account[0] - 'a' + 'A');
    }
    return account;
}

/// The account's user id, made at its first sign-in.
std::string FindOrMakeAccount(const Call& call, const std::string& platform, const std::string& account) {
    auto row =
        call.Store.Query("SELECT user_id FROM provider_accounts WHERE platform = ? AND account = ?", platform, account);
    if (row.Next()) {
        return row.Text(0);
    }
    const std::string userId = call.NewId();
    call.Store.Run("INSERT INTO provider_accounts VALUES (?, ?, ?, ?, ?)", platform, account, userId,
                   DisplayNameOf(account), account + "@test-sign-in.brassvale");
    return userId;
}

std::string IssueToken(const Call& call, const std::string& platform, const std::string& userId) {
    call.Store.Run("DELETE FROM provider_tokens WHERE expires_at <= ?", call.Now);
    call.Store.Run(
        "DELETE FROM provider_tokens WHERE platform = ? AND user_id = ? AND token_hash NOT IN ("
        "SELECT token_hash FROM provider_tokens WHERE platform = ? AND user_id = ? "
        "ORDER BY issued_at DESC, token_hash LIMIT ?)",
        platform, userId, platform, userId, MaxLiveTokens - 1);
    const std::string token = call.NewSecret();
    call.Store.Run("INSERT INTO provider_tokens VALUES (?, ?, ?, ?, ?)", Engine::Sha256(token), platform, userId,
                   call.Now, call.Now + TokenLifetimeMs);
    return token;
}

/// The account that a live token was given to; refuses any other token.
std::string RequireTokenHolder(const Call& call, const std::string& platform) {
    auto row =
        call.Store.Query("SELECT user_id FROM provider_tokens WHERE token_hash = ? AND platform = ? AND expires_at > ?",
                         Engine::Sha256(call.RequireName("token")), platform, call.Now);
    if (!row.Next()) {
        throw Refusal(403, Reason::TokenDoesNotMatchUser, "The token is not one of the test sign-in's");
    }
    return row.Text(0);
}

Json DescribeAccount(const Call& call, const std::string& platform, const std::string& userId) {
    auto row = call.Store.Query("SELECT name, email FROM provider_accounts WHERE platform = ? AND user_id = ?",
                                platform, userId);
    row.Next();
    return Json::Object({{"id", userId}, {"name", row.Text(0)}, {"email", row.Text(1)}});
}

/// {"platform", "account"}: signs the account in, as the platform's own sheet would once the player has chosen it.
Json SignIn(const Call& call) {
    const std::string& platform = RequirePlatform(call);
    const std::string userId = FindOrMakeAccount(call, platform, RequireAccount(call));
    Json answer = DescribeAccount(call, platform, userId);
    answer["token"] = IssueToken(call, platform, userId);
    return answer;
}

/// {"platform", "token"}: another token for the same account, as a one-time code is asked for again.
Json RenewToken(const Call& call) {
    const std::string& platform = RequirePlatform(call);
    const std::string userId = RequireTokenHolder(call, platform);
    return Json::Object({{"token", IssueToken(call, platform, userId)}});
}

/// {"platform", "token"}: the token is taken back.
Json SignOut(const Call& call) {
    const std::string& platform = RequirePlatform(call);
    RequireTokenHolder(call, platform);
    call.Store.Run("DELETE FROM provider_tokens WHERE token_hash = ?", Engine::Sha256(call.RequireName("token")));
    return Json::Object();
}

/// {"platform", "token", "path"}: what a platform's query of its own user answers: "/me?fields=id,name,email", or
/// "/me/permissions" as {"data": [{"permission", "status"}]}. The test accounts have no picture.
Json QueryUser(const Call& call) {
    const std::string& platform = RequirePlatform(call);
    const std::string userId = RequireTokenHolder(call, platform);
    const std::string& path = call.RequireName("path");
    if (path == "/me?fields=id,name,email" || path == "/me") {
        return DescribeAccount(call, platform, userId);
    }
    if (path == "/me/permissions") {
        Json granted = Json::Array();
        for (const char* permission : {"public_profile", "email"}) {
            granted.Add(Json::Object({{"permission", permission}, {"status", "granted"}}));
        }
        return Json::Object({{"data", std::move(granted)}});
    }
    throw Refusal(404, Reason::MissingRecord, "The test sign-in has nothing at this path");
}

// The platform's own calls need no session of the game's backend.
const Operation signIn("provider/sign_in", SignIn, Access::Anyone);
const Operation renewToken("provider/renew_token", RenewToken, Access::Anyone);
const Operation signOut("provider/sign_out", SignOut, Access::Anyone);
const Operation queryUser("provider/query", QueryUser, Access::Anyone);

}  // namespace

bool IsProviderAccount(const Call& call, std::string_view platform, std::string_view userId) {
    return call.Store.Query("SELECT 1 FROM provider_accounts WHERE platform = ? AND user_id = ?", platform, userId)
        .Next();
}

bool ProviderVouches(const Call& call, std::string_view platform, std::string_view userId, std::string_view token) {
    return call.Store
        .Query("SELECT 1 FROM provider_tokens WHERE token_hash = ? AND platform = ? AND user_id = ? AND expires_at > ?",
               Engine::Sha256(token), platform, userId, call.Now)
        .Next();
}

}  // namespace Server
