/*
 * Signs test accounts in through the provider operations and uses the resulting tokens to attach
 * identities, move them between profiles and log in with them. An account keeps its id, while each
 * sign-in issues a new token. The fixture does not start the server, so each test calls Start()
 * first. Refusals are kept in tables of operation, arguments, status and reason code, and the
 * state is read afterwards to show that nothing moved. The order of steps matters in the second
 * test, because each move depends on which profile holds which identity at that point.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// The test sign-in as the platforms' kits call it, and the backend's identity calls that trust only its tokens.
class SignInTest : public Testing::ServerTest {
protected:
    // The provider operations are called with an empty session, because signing in to a platform
    // does not need a profile.
    Json Post(const std::string& operation, const std::string& session, const Json& arguments) const {
        return Client->Post(operation, session, arguments.ToString());
    }

    /// {id, name, email, token} of a test account of Facebook.
    Json SignIn(const std::string& account) const {
        // Answers the data alone, without the status, so the tests that expect a refusal send the
        // request through Post instead.
        return Post("provider/sign_in", "", Json::Object({{"platform", "Facebook"}, {"account", account}}))["data"];
    }

    // The token is separate from the user so that a test can pair one account's id with the token
    // of another sign-in.
    Json Attach(const std::string& session, const Json& user, const std::string& token) const {
        return Post("identity/attach", session,
                    Json::Object({{"authType", "Facebook"}, {"externalId", user["id"]}, {"token", token}}));
    }

    // Only the "id" of the user is read, so an object with nothing else will do. The script names
    // its token field authToken, where identity/attach calls it token. A rebind can fail in two
    // ways: with a refusing status, or with success set to false in the data.
    Json Rebind(const std::string& session, const Json& user, const std::string& token,
                const std::string& type = "Facebook") const {
        const Json data = Json::Object({{"authType", type}, {"externalId", user["id"]}, {"authToken", token}});
        return Post("script/run", session,
                    Json::Object({{"scriptName", "identity/identity_rebind"}, {"scriptData", data}}));
    }

    // Answers an object keyed by identity type, with the external id as the value: {"Facebook":
    // id}.
    Json Identities(const std::string& session) const {
        return Post("identity/list", session, Json::Object())["data"]["identities"];
    }
};

TEST_P(SignInTest, AnAccountIsTheSameOnEveryDeviceAndItsTokensProveItUntilTakenBack) {
    Start();
    const Json first = SignIn("tester-1");
    const Json again = SignIn("tester-1");
    EXPECT_EQ(again["id"], first["id"]);
    EXPECT_EQ(first["name"].AsString(), "Tester 1");
    // The second sign-in does not end the first token, which is still renewed and used below.
    EXPECT_NE(again["token"], first["token"]);
    EXPECT_NE(SignIn("tester-2")["id"], first["id"]);

    const Json me = Post("provider/query", "",
                         Json::Object({{"platform", "Facebook"}, {"token", again["token"]}, {"path", "/me"}}));
    EXPECT_EQ(me["data"]["email"].AsString(), "tester-1@test-sign-in.brassvale");
    const Json renewed =
        Post("provider/renew_token", "", Json::Object({{"platform", "Facebook"}, {"token", first["token"]}}));
    // Takes back the second token alone. It has just answered the query for /me, so its refusal in
    // the table below is due to this call.
    Post("provider/sign_out", "", Json::Object({{"platform", "Facebook"}, {"token", again["token"]}}));

    // The last entry uses the first token, which is still good, with a path that is not served.
    // The answer is 404 and not 403, so the token was accepted and the path was not.
    const std::tuple<std::string, Json, int, int> refusals[] = {
        {"provider/sign_in", Json::Object({{"platform", "Facebook"}, {"account", "Tester<b>"}}), 400, 40001},
        {"provider/sign_in", Json::Object({{"platform", "Fax"}, {"account", "tester-1"}}), 400, 40001},
        {"provider/sign_in", Json::Object({{"platform", "Facebook"}, {"account", std::string(300, 'a')}}), 400, 40001},
        // A token that was taken back, or that belongs to the other platform, proves nothing.
        {"provider/query", Json::Object({{"platform", "Facebook"}, {"token", again["token"]}, {"path", "/me"}}), 403,
         40307},
        {"provider/renew_token", Json::Object({{"platform", "Google"}, {"token", first["token"]}}), 403, 40307},
        {"provider/query", Json::Object({{"platform", "Facebook"}, {"token", first["token"]}, {"path", "/me/friends"}}),
         404, 40345}};
    // Both numbers are compared, because the same status can come with different reason codes.
    for (const auto& [operation, arguments, status, reason] : refusals) {
        const Json reply = Post(operation, "", arguments);
        EXPECT_EQ(reply["status"].AsInt(), status) << operation << " " << arguments.ToString();
        EXPECT_EQ(reply["reason_code"].AsInt(), reason) << operation << " " << arguments.ToString();
    }
    EXPECT_FALSE(renewed["data"]["token"].AsString().empty());
}

TEST_P(SignInTest, AnIdentityMovesOnlyWithItsOwnTokenAndThenLogsInToItsNewProfile) {
    Start();
    const std::string first = Client->LogIn('a');
    const std::string second = Client->LogIn('b');
    const Json user = SignIn("tester-1");
    const std::string token = user["token"].AsString();
    // The reply to an attach lists the profile's identities, with the new one already among them.
    EXPECT_EQ(Attach(first, user, token)["data"]["identities"]["Facebook"], user["id"]);

    // The second device signs in to the same account: the identity is the first profile's.
    const std::string secondToken = SignIn("tester-1")["token"].AsString();
    // This token is valid for the account, so the 409 comes from the identity being held by the
    // first profile. The token is kept, as the rebinds further down need it.
    const Json conflict = Attach(second, user, secondToken);
    EXPECT_EQ(conflict["status"].AsInt(), 409);
    EXPECT_EQ(conflict["reason_code"].AsInt(), 40212);

    const Json other = SignIn("tester-2");
    // The entries vary what is missing: a valid token, a session, or ownership of the identity.
    // The two kinds of 403 differ in their reason code: a wrong token gives 40307, the right token
    // without a session 40303.
    const std::tuple<std::string, std::string, Json, int, int> hostile[] = {
        {"identity/attach", second,
         Json::Object({{"authType", "Facebook"}, {"externalId", user["id"]}, {"token", "guess"}}), 403, 40307},
        // Another account's token does not prove this one.
        {"identity/attach", second,
         Json::Object({{"authType", "Facebook"}, {"externalId", user["id"]}, {"token", other["token"]}}), 403, 40307},
        {"identity/attach", "", Json::Object({{"authType", "Facebook"}, {"externalId", user["id"]}, {"token", token}}),
         403, 40303},
        {"identity/detach", second, Json::Object({{"authType", "Facebook"}, {"externalId", user["id"]}}), 404, 40345},
        {"script/run", second,
         Json::Object(
             {{"scriptName", "identity/identity_rebind"},
              {"scriptData",
               Json::Object({{"authType", "Facebook"}, {"externalId", user["id"]}, {"authToken", other["token"]}})}}),
         403, 40307},
        {"authentication/external", "",
         Json::Object({{"authType", "Facebook"},
                       {"externalId", user["id"]},
                       {"token", other["token"]},
                       {"anonymousId", std::string(32, 'c')}}),
         403, 40307}};
    for (const auto& [operation, session, arguments, status, reason] : hostile) {
        const Json reply = Post(operation, session, arguments);
        EXPECT_EQ(reply["status"].AsInt(), status) << operation << " " << arguments.ToString();
        EXPECT_EQ(reply["reason_code"].AsInt(), reason) << operation << " " << arguments.ToString();
    }
    // None of the refused calls may have moved the identity, so it is still with the first profile
    // and the second has none.
    EXPECT_EQ(Identities(first)["Facebook"], user["id"]);
    EXPECT_TRUE(Identities(second).Members().empty());

    // An identity that no sign-in vouches for moves only with the token that it was attached with.
    const Json steam = Json::Object({{"id", "steam-7"}});
    // "s-7" is the token of this attachment. The rebind that follows offers "guess" and is
    // refused.
    Post("identity/attach", first, Json::Object({{"authType", "Steam"}, {"externalId", "steam-7"}, {"token", "s-7"}}));
    const Json stolen = Rebind(second, steam, "guess", "Steam");
    EXPECT_EQ(stolen["status"].AsInt(), 403);
    EXPECT_EQ(stolen["reason_code"].AsInt(), 40307);
    EXPECT_EQ(Identities(first)["Steam"].AsString(), "steam-7");
    // Clears the Steam identity away again. Otherwise the check below that the first profile has
    // no identities left would fail.
    Post("identity/detach", first, Json::Object({{"authType", "Steam"}, {"externalId", "steam-7"}}));

    // A profile keeps the one identity of a type that it has: the rebind says no, and changes nothing.
    EXPECT_EQ(Attach(second, other, other["token"].AsString())["status"].AsInt(), 200);
    // The token is right, so the refusal is reported in the data as success: false. A check of the
    // status alone would miss it.
    const Json refused = Rebind(second, user, secondToken)["data"];
    EXPECT_FALSE(refused["success"].AsBool());
    EXPECT_EQ(Identities(first)["Facebook"], user["id"]);
    // Frees the second profile's place for a Facebook identity. The next rebind sends the same
    // arguments as the refused one and succeeds because of this.
    Post("identity/detach", second, Json::Object({{"authType", "Facebook"}, {"externalId", other["id"]}}));

    EXPECT_TRUE(Rebind(second, user, secondToken)["data"]["success"].AsBool());
    // The rebind moves the identity and does not copy it: the first profile ends up with none.
    EXPECT_TRUE(Identities(first).Members().empty());
    // A later sign-in's token logs in to the profile that holds the identity now.
    const Json logIn = Post("authentication/external", "",
                            Json::Object({{"authType", "Facebook"},
                                          {"externalId", user["id"]},
                                          {"token", SignIn("tester-1")["token"]},
                                          {"anonymousId", std::string(32, 'd')}}));
    EXPECT_EQ(logIn["data"]["identities"]["Facebook"], user["id"]);
    // Logs in to the second profile by its anonymous id to learn its profileId. The external
    // log-in above sent a different anonymous id, 32 times "d", so the match shows that the
    // identity chose the profile.
    const Json secondProfile =
        Post("authentication/anonymous", "", Json::Object({{"anonymousId", std::string(32, 'b')}}))["data"];
    EXPECT_EQ(logIn["data"]["profileId"], secondProfile["profileId"]);
}

INSTANTIATE_TEST_SUITE_P(Setups, SignInTest,
                         testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres, ServerSetup::TwoProcesses),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
