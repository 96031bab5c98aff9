/*
 * Drives the older REST interface over HTTP, with each test run on SQLite, on PostgreSQL and on
 * two server processes. Post sends a form and unpacks the envelope of the reply, and Token takes
 * the access token from a log-in, which later calls pass along as a field. Accounts with a
 * password live wholly in this interface, while a Facebook log-in needs an identity that
 * AttachFacebook has first put into the newer backend. Several tests use up a limit or change an
 * account for good, so the order of their posts matters.
 */
#include <gmock/gmock.h>

#include "engine/data/compression.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// The older REST server, as old saves are imported from it and as hostile clients post to it.
class LegacyServerTest : public Testing::ServerTest {
protected:
    // The server is started here, so a test can post at once.
    LegacyServerTest() { Start(); }

    /// The status and the envelope of a post of these fields, with the version of the interface.
    std::pair<int, Json> Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                              bool withVersion = true) const {
        // Without the version the form begins with "&", as in "&login=ada", and the server has to
        // cope with the empty first field. Keys and values are escaped, so a line break or a quote
        // in a value reaches the server as data and not as a part of the form.
        std::string form = withVersion ? "api_version=3" : "";
        for (const auto& [key, value] : fields) {
            form += "&" + Engine::EscapeUrl(key) + "=" + Engine::EscapeUrl(value);
        }
        const auto [status, body] = Client->PostForm("/legacy/" + path, form);
        // Compression is recognised by the bytes of the body, so a test compares the same text
        // whether or not it asked for gzip. A body that cannot be unpacked or parsed becomes an
        // empty Json, and the test then fails at its own expectations.
        const std::string text = Engine::IsGzip(body) ? Engine::Decompress(body).value_or("") : body;
        return {status, Json::TryParse(text).value_or(Json())};
    }

    // A reply other than 200 is recorded as a failure together with its envelope, but the test
    // goes on with whatever token is there.
    std::string Token(const std::pair<int, Json>& reply) const {
        EXPECT_EQ(reply.first, 200) << reply.second.ToString();
        return reply.second["data"]["access_token"].AsString();
    }

    /// A backend player who attached the Facebook identity with that token, as the game's sign-in does first.
    void AttachFacebook(const std::string& id, const std::string& token) const {
        // The fourth character of the id picks the player, so "fb-ada" is attached by player 'a'.
        // The id must therefore have at least four characters, and ids with the same fourth letter
        // belong to the same player.
        const std::string session = Client->LogIn(id[3]);
        Client->Post("identity/attach", session,
                     Json::Object({{"authType", "Facebook"}, {"externalId", id}, {"token", token}}).ToString());
    }
};

TEST_P(LegacyServerTest, AnAccountLogsInWithItsPasswordOnlyAndGuessesAreStopped) {
    const std::string token = Token(
        Post("user/register", {{"login", "ada"}, {"password", "brass-gears"}, {"name", "Ada"}, {"language", "en"}}));
    EXPECT_EQ(token.size(), 64);
    const auto logIn = Post("user/authenticate", {{"login", "ada"}, {"password", "brass-gears"}});
    EXPECT_EQ(logIn.second["data"]["name"].AsString(), "Ada");
    // The log-in gives out a token of its own and does not repeat the one from the registration.
    EXPECT_NE(Token(logIn), token);

    // In turn: a login already taken, a login with forbidden characters, a password too short, a
    // name with a line break, an unknown login, a forged token and no token at all. The range from
    // 400 to 499 is what counts here, since a 500 would mean that the input had broken the server.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> refused = {
        {"user/register", {{"login", "ada"}, {"password", "another-one"}, {"name", "Ada"}}},
        {"user/register", {{"login", "a d'a;--"}, {"password", "brass-gears"}, {"name", "Ada"}}},
        {"user/register", {{"login", "bo"}, {"password", "short"}, {"name", "Bo"}}},
        {"user/register", {{"login", "bo"}, {"password", "brass-gears"}, {"name", "Two\nLines"}}},
        {"user/authenticate", {{"login", "nobody"}, {"password", "brass-gears"}}},
        {"user/get_save_data", {{"access_token", "forged"}}},
        {"user/get_save_data", {}}};
    for (const auto& [path, fields] : refused) {
        const auto [status, envelope] = Post(path, fields);
        EXPECT_GE(status, 400) << path;
        EXPECT_LT(status, 500) << path;
        EXPECT_TRUE(envelope["error"].AsBool()) << path;
    }
    // The right password does not help when the version of the interface is left out.
    EXPECT_EQ(Post("user/authenticate", {{"login", "ada"}, {"password", "brass-gears"}}, false).first, 400);
    EXPECT_EQ(Post("user/nothing", {}).first, 404);

    // This must stay at the end of the test, because the account takes no log-in afterwards. All
    // ten guesses get the plain answer 403, and the next attempt gets 429 although its password is
    // right.
    for (int guess = 0; guess < 10; ++guess) {
        const auto [status, envelope] = Post("user/authenticate", {{"login", "ada"}, {"password", "guess"}});
        EXPECT_EQ(status, 403);
        EXPECT_EQ(envelope["error_message"].AsString(), "Wrong login or password");
    }
    EXPECT_EQ(Post("user/authenticate", {{"login", "ada"}, {"password", "brass-gears"}}).first, 429);
}

TEST_P(LegacyServerTest, ASocialAccountsSaveIsImportedOnceAndOnlyWithTheTokenThatTheBackendHolds) {
    // The identity is unknown to the backend: no log-in, whatever the token.
    EXPECT_EQ(Post("user/facebook_authenticate", {{"fb_user_id", "fb-ada"}, {"fb_access_token", "t"}}).first, 403);
    AttachFacebook("fb-ada", "fb-token");
    // The identity is known by now, so this refusal is about the token alone.
    EXPECT_EQ(Post("user/facebook_authenticate", {{"fb_user_id", "fb-ada"}, {"fb_access_token", "wrong"}}).first, 403);
    const auto logIn = Post("user/facebook_authenticate", {{"fb_user_id", "fb-ada"}, {"fb_access_token", "fb-token"}});
    const std::string token = Token(logIn);
    // No name came with the Facebook log-in, so the account goes by a default one.
    EXPECT_EQ(logIn.second["data"]["name"].AsString(), "Player");

    // The save is JSON with another JSON text inside a string. It must come back with its inner
    // backslashes untouched, which a server that parsed it and wrote it anew might not manage.
    const std::string save = R"({"Profile":"{\"current_lvl\":\"41\"}"})";
    EXPECT_EQ(Post("user/set_save_data", {{"access_token", token}, {"save_data", save}}).first, 200);
    const auto downloaded = Post("user/get_save_data", {{"access_token", token}, {"format", "gzip"}});
    EXPECT_EQ(downloaded.second["data"].AsString(), save);
    // A word other than a plain truth value is turned down and not read as false.
    EXPECT_EQ(Post("user/save_data_migrated", {{"access_token", token}, {"is_migrated", "maybe"}}).first, 400);
    EXPECT_EQ(Post("user/save_data_migrated", {{"access_token", token}, {"is_migrated", "true"}}).first, 200);

    // The same account at its next log-in: the save is gone over, and cannot be put back.
    const std::string again =
        Token(Post("user/facebook_authenticate", {{"fb_user_id", "fb-ada"}, {"fb_access_token", "fb-token"}}));
    // A migrated account still logs in, but the marker stands where its save was.
    EXPECT_EQ(Post("user/get_save_data", {{"access_token", again}}).second["data"].AsString(), "migrated");
    EXPECT_EQ(Post("user/set_save_data", {{"access_token", again}, {"save_data", save}}).first, 409);
    // An unfit save of 1,100,000 characters gets 400 and not the 409 of the post before, so the
    // data is judged before the state of the account.
    EXPECT_EQ(Post("user/set_save_data", {{"access_token", again}, {"save_data", std::string(1'100'000, 'x')}}).first,
              400);
}

TEST_P(LegacyServerTest, LettersToTheMakersAreBoundedAndAFloodIsStopped) {
    EXPECT_EQ(Post("service/send_mail", {{"subject", "Hi"}, {"body", "A bug"}, {"ty", "1.2"}}).first, 200);
    EXPECT_EQ(Post("service/send_mail", {{"subject", "Hi"}, {"body", std::string(20'000, 'x')}, {"ty", "1.2"}}).first,
              400);
    EXPECT_EQ(Post("service/send_mail", {{"subject", ""}, {"body", "A bug"}, {"ty", "1.2"}}).first, 400);
    // The first letter above counts as one, and the two that were turned down do not. The loop
    // adds 59 more, and the post after those is refused, which leaves 60. The bound of 100 ends
    // the loop if no limit ever takes hold.
    int accepted = 1;
    while (Post("service/send_mail", {{"subject", "Flood"}, {"body", "x"}, {"ty", "1"}}).first == 200 &&
           accepted < 100) {
        ++accepted;
    }
    EXPECT_EQ(accepted, 60);
}

INSTANTIATE_TEST_SUITE_P(Setups, LegacyServerTest,
                         testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres, ServerSetup::TwoProcesses),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
