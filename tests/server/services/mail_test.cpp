/*
 * Checks who may send, read and delete mail, and where the limits on it lie. The fixture starts
 * the server with an operator key and logs in two players; the tests then send through the
 * operator's "mail/send" or the players' cloud scripts, and look at the result by listing a
 * mailbox as its owner's game would. Refusals are followed by another listing, which shows that
 * they changed nothing. Limits that depend on time are tested by moving the fixture's clock, not
 * by waiting.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

// The key is 40 characters long, and the wrong key tried further down has the same length, so the
// two differ in content alone.
const std::string OperatorKey(40, 'k');

/// Mail of the operators and of players, as two players' games read and delete it.
class MailTest : public Testing::ServerTest {
protected:
    // The key has to be in the options before Start, because the server takes them there. The
    // log-ins come before ProfileOf, which does not ask for a player to be created.
    MailTest() {
        ServerOptions options = Options();
        options.OperatorKey = OperatorKey;
        Start(options);
        First = Client->LogIn('a');
        Second = Client->LogIn('b');
        FirstId = ProfileOf('a');
        SecondId = ProfileOf('b');
    }

    Json Post(const std::string& operation, const std::string& session, const std::string& body) const {
        return Client->Post(operation, session, body);
    }

    // The key travels where a player's session otherwise would, as the bearer token. Each mail
    // carries a gift of 100 Coins, and the properties narrow down who gets it.
    Json SendAsOperator(const std::string& key, const std::string& to, const std::string& title,
                        const Json& properties = Json::Object()) const {
        Json arguments = Json::Object(
            {{"mail", Json::Object({{"title", title},
                                    {"gifts", Json::Array({Json::Object({{"type", "Coins"}, {"count", 100}})})},
                                    {"properties", properties}})}});
        // A broadcast leaves the field out altogether instead of sending an empty id.
        if (!to.empty()) {
            arguments["toProfileId"] = to;
        }
        return Post("mail/send", key, arguments.ToString());
    }

    /// The titles of the mails that the player's game is given.
    std::vector<std::string> MailTitles(const std::string& session, const std::string& profileId,
                                        const std::string& country = "DE", const std::string& team = "") const {
        // The country and the team are claims of the caller. The tests vary them to see which ones
        // the server takes at their word.
        const Json request = Json::Object(
            {{"profileId", profileId}, {"lastLevel", 5}, {"groupId", team}, {"language", "en"}, {"country", country}});
        const Json response = Script(session, "mail/mail_get", request)["data"]["response"];
        std::vector<std::string> titles;
        for (const Json& mail : response["entityList"].Items()) {
            titles.push_back(mail["data"]["title"].AsString());
        }
        // Checked on each listing, so every test that reads titles also verifies the count. It has
        // to be an EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(response["entityListCount"].AsInt(), static_cast<int>(titles.size()));
        return titles;
    }

    // The index counts within the same list that MailTitles returns for the default country and no
    // team, so a title's position there is the index to pass here.
    std::string MailId(const std::string& session, const std::string& profileId, size_t index) const {
        const Json request = Json::Object(
            {{"profileId", profileId}, {"lastLevel", 5}, {"groupId", ""}, {"language", "en"}, {"country", "DE"}});
        return Script(session, "mail/mail_get", request)["data"]["response"]["entityList"][index]["entityId"]
            .AsString();
    }

    std::string First;
    std::string Second;
    std::string FirstId;
    std::string SecondId;
};

// Three mails go out: one to everyone, one to players in France and one to the second player. The
// listings show the targeting, then a table of refused requests runs before the one deletion that
// is allowed.
TEST_P(MailTest, OperatorsMailReachesWhomItIsForAndOnlyItsPlayerDeletesAPersonalOne) {
    ASSERT_EQ(SendAsOperator(OperatorKey, "", "everyone")["status"].AsInt(), 200);
    SendAsOperator(OperatorKey, "", "in France", Json::Object({{"country", "FR"}}));
    ASSERT_EQ(SendAsOperator(OperatorKey, SecondId, "for you")["status"].AsInt(), 200);

    // The default country is "DE", so the French mail is missing here and appears as soon as the
    // same player asks with "FR".
    EXPECT_THAT(MailTitles(First, FirstId), testing::ElementsAre("everyone"));
    EXPECT_THAT(MailTitles(First, FirstId, "FR"), testing::ElementsAre("everyone", "in France"));
    EXPECT_THAT(MailTitles(Second, SecondId), testing::ElementsAre("everyone", "for you"));
    const Json response =
        Script(Second, "mail/mail_get",
               Json::Object({{"profileId", SecondId}, {"groupId", ""}, {"language", "en"}, {"country", "DE"}}));
    // Index 1 is "for you", as the listing above has just shown; index 0 is the broadcast.
    const Json personal = response["data"]["response"]["entityList"][1];
    EXPECT_EQ(personal["data"]["properties"]["user_id"].AsString(), SecondId);
    EXPECT_EQ(personal["data"]["gifts"][0]["type"].AsString(), "Coins");

    const std::string broadcastId = MailId(Second, SecondId, 0);
    const std::string personalId = personal["entityId"].AsString();
    // In order: another player's personal mail, a broadcast even for someone who receives it, an
    // id that does not exist, no session at all, another player's mailbox, and a groupId that is a
    // number instead of a string.
    const std::tuple<std::string, std::string, Json, int> refusals[] = {
        {First, "mail/mail_delete", Json::Object({{"entityId", personalId}}), 403},
        {Second, "mail/mail_delete", Json::Object({{"entityId", broadcastId}}), 403},
        {Second, "mail/mail_delete", Json::Object({{"entityId", "no-such-mail"}}), 404},
        {"", "mail/mail_delete", Json::Object({{"entityId", personalId}}), 403},
        {First, "mail/mail_get",
         Json::Object({{"profileId", SecondId}, {"groupId", ""}, {"language", "en"}, {"country", "DE"}}), 403},
        {First, "mail/mail_get", Json::Object({{"profileId", FirstId}, {"groupId", 7}}), 400}};
    for (const auto& [session, script, data, status] : refusals) {
        EXPECT_EQ(Script(session, script, data)["status"].AsInt(), status) << script << data.ToString();
    }
    // Both mails are still there, so none of the refused deletions took effect.
    EXPECT_EQ(MailTitles(Second, SecondId).size(), 2);

    EXPECT_EQ(Script(Second, "mail/mail_delete", Json::Object({{"entityId", personalId}}))["status"].AsInt(), 200);
    EXPECT_THAT(MailTitles(Second, SecondId), testing::ElementsAre("everyone"));
}

// The first player founds a team and the operator addresses a mail to it through the user_team
// property.
TEST_P(MailTest, ATeamsMailReachesItsMembersAndNobodyWhoNamesTheTeam) {
    const Json owner = Json::Object({{"name", "Ada"},
                                     {"lastLevel", 12},
                                     {"medalCount", 0},
                                     {"helpCount", 0},
                                     {"lastActive", Now.load()},
                                     {"avatarUrl", ""}});
    const Json summary = Json::Object(
        {{"language", "en"}, {"country", "DE"}, {"city", "Kiel"}, {"minLevel", 1}, {"description", "Gears"}});
    const std::string team = Script(First, "team/team_create",
                                    Json::Object({{"name", "Gears"},
                                                  {"isOpenGroup", true},
                                                  {"summaryData", summary},
                                                  {"ownerAttributes", owner}}))["data"]["response"]["data"]["groupId"]
                                 .AsString();
    // Stops the test here, because with an empty id the mail below would not be addressed to any
    // team.
    ASSERT_FALSE(team.empty());
    ASSERT_EQ(SendAsOperator(OperatorKey, "", "for the team", Json::Object({{"user_team", team}}))["status"].AsInt(),
              200);

    EXPECT_THAT(MailTitles(First, FirstId, "DE", team), testing::ElementsAre("for the team"));
    // The second player sends the same team id as the first but is not a member, and gets nothing.
    // Membership decides, not the groupId in the request.
    EXPECT_TRUE(MailTitles(Second, SecondId, "DE", team).empty());
}

TEST_P(MailTest, OnlyTheOperatorsKeySendsTheirMailAndItsFieldsAreBounded) {
    const std::string longTitle(129, 't');
    const std::tuple<std::string, std::string, std::string, int> cases[] = {
        {"", "", "no key", 403},
        {First, "", "a player's session", 403},
        {std::string(40, 'x'), "", "another key", 403},
        {OperatorKey, "no-such-player", "nobody", 404},
        {OperatorKey, "", longTitle, 400}};
    // The title doubles as the label of a failing case, cut to 20 characters because longTitle has
    // 129.
    for (const auto& [key, to, title, status] : cases) {
        EXPECT_EQ(SendAsOperator(key, to, title)["status"].AsInt(), status) << title.substr(0, 20);
    }
    // One fault each: a count of zero, an empty type, a string in place of the list, and a count
    // of 100001.
    const std::string badGifts[] = {"[{type: 'Coins', count: 0}]", "[{type: '', count: 1}]", "'Coins'",
                                    "[{type: 'Coins', count: 100001}]"};
    for (const std::string& gifts : badGifts) {
        EXPECT_EQ(Post("mail/send", OperatorKey, "{mail: {title: 'x', gifts: " + gifts + "}}")["status"].AsInt(), 400)
            << gifts;
    }
    // No case above left a broadcast behind, or the first player would see it.
    EXPECT_TRUE(MailTitles(First, FirstId).empty());

    // The servers are stopped before the stored bytes are read, so this has to come last: the
    // client has nothing to talk to afterwards. Finding no match means that the key is not stored
    // as plain text.
    Servers.Stop();
    EXPECT_EQ(Servers.ReadStored().find(OperatorKey), std::string::npos);
}

// Covers the two kinds of mail that players send themselves: a gift to another player, and
// feedback through "service_send_mail".
TEST_P(MailTest, APlayerGivesAnotherALifeADayAndFeedbackIsBounded) {
    const Json gift = Json::Object({{"toProfileId", SecondId}, {"body", "<b>for you</b>"}});
    ASSERT_EQ(Script(First, "mail/mail_send", gift)["status"].AsInt(), 200);
    const Json response = Script(
        Second, "mail/mail_get",
        Json::Object(
            {{"profileId", SecondId}, {"groupId", ""}, {"language", "en"}, {"country", "DE"}}))["data"]["response"];
    ASSERT_EQ(response["entityListCount"].AsInt(), 1);
    const Json mail = response["entityList"][0]["data"];
    EXPECT_EQ(mail["body"].AsString(), "<b>for you</b>");
    // The request named no gift, so the single LifeRestore comes from the server. Comparing text
    // also pins the order of the fields.
    EXPECT_EQ(mail["gifts"].ToString(), R"([{"type":"LifeRestore","count":1}])");
    EXPECT_EQ(mail["properties"]["user_id"].AsString(), SecondId);

    // The clock has not moved since the first gift, so a second one is refused with 429. The
    // 201-character body below goes to the same receiver and still gets 400, which shows that the
    // content is checked before the daily limit.
    EXPECT_EQ(Script(First, "mail/mail_send", gift)["status"].AsInt(), 429);
    EXPECT_EQ(Script(First, "mail/mail_send", Json::Object({{"toProfileId", FirstId}, {"body", ""}}))["status"].AsInt(),
              400);
    EXPECT_EQ(Script(First, "mail/mail_send",
                     Json::Object({{"toProfileId", SecondId}, {"body", std::string(201, 'x')}}))["status"]
                  .AsInt(),
              400);
    EXPECT_EQ(MailTitles(Second, SecondId).size(), 1);
    // 86,400,000 ms are 24 hours, and the extra millisecond puts the clock just past them.
    Now += 86'400'001;
    // A day unused ends the sessions too.
    First = Client->LogIn('a');
    Second = Client->LogIn('b');
    EXPECT_EQ(Script(First, "mail/mail_send", gift)["status"].AsInt(), 200);

    const Json feedback = Json::Object({{"subject", "Hello"}, {"body", "The river level is hard"}});
    // Five are accepted at one moment of the clock and the sixth, below, is refused.
    for (int sent = 0; sent < 5; ++sent) {
        EXPECT_EQ(Script(First, "service_send_mail", feedback)["data"]["success"], Json(true));
    }
    EXPECT_EQ(Script(First, "service_send_mail", feedback)["status"].AsInt(), 429);
    // Sent by the second player, who has not used up the allowance, so the refusal is due to the
    // 8193 characters.
    EXPECT_EQ(Script(Second, "service_send_mail",
                     Json::Object({{"subject", "x"}, {"body", std::string(8193, 'x')}}))["status"]
                  .AsInt(),
              400);
    EXPECT_EQ(Script("", "service_send_mail", feedback)["status"].AsInt(), 403);
}

// TwoProcesses would not fit, because its processes are started without these options: neither the
// operator key nor the test's clock would reach them.
INSTANTIATE_TEST_SUITE_P(Setups, MailTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
