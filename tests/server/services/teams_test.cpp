/*
 * Plays the life of a team on a running server, on SQLite and on PostgreSQL: asking to join,
 * approval, chat, help between teammates, handing over, banning, searching and leaving. The
 * fixture logs in three players, and its helpers turn each step into one call under a chosen
 * session, so a test can try the same step as the owner, a member or a stranger. Direct operations
 * answer under "data", while team scripts put their own answer one level deeper, under "data" and
 * then "response". Tests on events take a cursor first and then count what came after it.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// An owner, a player who asks to join, and an outsider.
class TeamsTest : public Testing::ServerTest {
protected:
    TeamsTest() {
        Start();
        Owner = Client->LogIn('a');
        Asker = Client->LogIn('b');
        Outsider = Client->LogIn('c');
        // The letters must match those of the logins above, since a session and a profile id are
        // passed side by side in many calls and have to mean the same player.
        OwnerId = ProfileOf('a');
        AskerId = ProfileOf('b');
    }

    Json Post(const std::string& operation, const std::string& session, const Json& arguments) const {
        return Client->Post(operation, session, arguments.ToString());
    }

    // A valid set of member attributes. Tests that need a refusal change the name alone, and tests
    // that compare the team before and after a call send the same values again.
    static Json Attributes(const std::string& name, std::int64_t lastActive = 1'700'000'000'000) {
        return Json::Object({{"name", name},
                             {"lastLevel", 12},
                             {"medalCount", 3},
                             {"helpCount", 0},
                             {"lastActive", lastActive},
                             {"avatarUrl", ""}});
    }

    /// Answers the new team's id.
    std::string Create(const std::string& session, const std::string& name, bool isOpen) const {
        const Json summary = Json::Object(
            {{"language", "en"}, {"country", "GB"}, {"city", "Leeds"}, {"minLevel", 3}, {"description", "Cogs"}});
        // The owner's name within the team is built from the team's name, so the owner of
        // "Gearwrights" is "Gearwrights owner". The chat test expects that name as the sender of a
        // line.
        const Json data = Json::Object({{"name", name},
                                        {"isOpenGroup", isOpen},
                                        {"summaryData", summary},
                                        {"ownerAttributes", Attributes(name + " owner")}});
        return Script(session, "team/team_create", data)["data"]["response"]["data"]["groupId"].AsString();
    }

    // Answers the whole reply, because some callers need its status and others the script's
    // answer. In a closed team this leaves a request and not yet a membership.
    Json Join(const std::string& session, const std::string& profileId, const std::string& teamId) const {
        return Script(
            session, "team/team_join",
            Json::Object({{"groupId", teamId}, {"profileId", profileId}, {"jsonAttributes", Attributes("Bea")}}));
    }

    /// The team while the player is in it, or an empty object.
    Json Mine(const std::string& session, const std::string& teamId) const {
        return Script(session, "team/team_get_mine", Json::Object({{"groupId", teamId}}))["data"]["response"];
    }

    Json Text(const std::string& session, const std::string& channel, const std::string& text) const {
        const Json content = Json::Object({{"rich", Json::Object({{"messageType", 1}})}, {"text", text}});
        return Post("chat/post", session,
                    Json::Object({{"channelId", channel}, {"content", content}, {"recordInHistory", true}}));
    }

    Json Events(const std::string& session, std::int64_t after) const {
        return Post("realtime/poll", session, Json::Object({{"after", after}}))["data"]["events"];
    }

    // A poll without "after" is used for its cursor. Taken just before the steps under test, it
    // keeps earlier events, such as those of joining, out of the count.
    std::int64_t Cursor(const std::string& session) const {
        return Post("realtime/poll", session, Json::Object())["data"]["cursor"].AsInt64();
    }

    /// A closed team of the owner that the asker was let into.
    std::string MakeTeamOfTwo() const {
        // The team is closed, so the join leaves a request that the owner has to approve, in this
        // order. The replies are not checked here; the first test goes through the same steps and
        // does check them.
        const std::string team = Create(Owner, "Gearwrights", false);
        Join(Asker, AskerId, team);
        Script(Owner, "team/team_approve_join_request", Json::Object({{"groupId", team}, {"userId", AskerId}}));
        return team;
    }

    static int Status(const Json& reply) { return reply["status"].AsInt(); }

    std::string Owner;
    std::string Asker;
    std::string Outsider;
    std::string OwnerId;
    std::string AskerId;
};

TEST_P(TeamsTest, AClosedTeamLetsInOnlyWhomItsOwnerAcceptsAndItsChatReachesItsMembers) {
    const std::string team = Create(Owner, "Gearwrights", false);
    const Json asked = Join(Asker, AskerId, team);
    EXPECT_EQ(asked["data"]["response"]["data"]["groupId"].AsString(), team);
    // Asking answers the team's id, but the asker is not in the team yet and sees an empty object.
    EXPECT_EQ(Mine(Asker, team).Size(), 0);
    const Json approve = Json::Object({{"groupId", team}, {"userId", AskerId}});
    // The same arguments are sent three times. The asker cannot approve itself, the owner can, and
    // the owner's repeat still gets an answer but joins nobody.
    EXPECT_EQ(Status(Script(Asker, "team/team_approve_join_request", approve)), 403);
    const Json approved = Script(Owner, "team/team_approve_join_request", approve)["data"]["response"];
    EXPECT_TRUE(approved["success"].AsBool() && approved["joined"].AsBool());
    // The request is used up.
    EXPECT_FALSE(Script(Owner, "team/team_approve_join_request", approve)["data"]["response"]["joined"].AsBool());

    const Json mine = Mine(Asker, team)["data"];
    // An empty team id finds nothing, even for a player who is in a team.
    EXPECT_EQ(Mine(Asker, "").Size(), 0);
    EXPECT_EQ(mine["memberCount"].AsInt(), 2);
    EXPECT_EQ(mine["members"][AskerId]["role"].AsString(), "MEMBER");
    EXPECT_EQ(mine["members"][OwnerId]["role"].AsString(), "OWNER");
    EXPECT_EQ(mine["summaryData"]["score"].AsInt(), 0);
    EXPECT_EQ(mine["summaryData"]["banList"].Size(), 0);

    // An outsider may learn the channel's id, because the id gives no access: connecting to the
    // channel with it is refused further down.
    const std::string channel = Post("chat/channel_id", Outsider,
                                     Json::Object({{"channelType", "gr"}, {"channelSubId", team}}))["data"]["channelId"]
                                    .AsString();
    const std::int64_t cursor = Cursor(Asker);
    const Json content =
        Json::Object({{"rich", Json::Object({{"messageType", 0}, {"serviceType", 0}, {"customData", Json::Object()}})},
                      {"text", ""}});
    Post("chat/post", Owner, Json::Object({{"channelId", channel}, {"content", content}, {"recordInHistory", false}}));
    Text(Owner, channel, "Привет, team!");
    Text(Asker, channel, "Hello");

    // The asker gets three events: the owner's unrecorded message, the owner's line and its own
    // line, which comes back to the sender too. The first is index 0, so the owner's line is index
    // 1.
    const Json events = Events(Asker, cursor);
    ASSERT_EQ(events.Size(), 3);
    EXPECT_EQ(events[1]["service"].AsString(), "chat");
    EXPECT_EQ(events[1]["operation"].AsString(), "INCOMING");
    EXPECT_EQ(events[1]["data"]["content"]["text"].AsString(), "Привет, team!");
    EXPECT_EQ(events[1]["data"]["from"]["name"].AsString(), "Gearwrights owner");
    // The history holds what is kept in it, oldest first, and only members read it.
    const Json history =
        Post("chat/connect", Asker, Json::Object({{"channelId", channel}, {"maxReturn", 10}}))["data"]["messages"];
    // Two of the three messages are here, because the first was posted with recordInHistory false.
    // It reached the members as an event and was not stored in the history.
    ASSERT_EQ(history.Size(), 2);
    EXPECT_EQ(history[1]["content"]["text"].AsString(), "Hello");
    EXPECT_EQ(Status(Post("chat/connect", Outsider, Json::Object({{"channelId", channel}, {"maxReturn", 10}}))), 403);
    EXPECT_EQ(Events(Outsider, 0).Size(), 0);
}

TEST_P(TeamsTest, EachTeammateHelpsOnceAndTheAskerTakesEachHelpOnce) {
    const std::string team = MakeTeamOfTwo();
    const std::string channel = "gr:" + team;
    // The request arrives with a forged count of 9 and a forged helper. If the server kept them,
    // the first take would succeed and the owner's real help would be refused as a repeat.
    const Json request = Json::Object(
        {{"rich", Json::Object({{"messageType", 2}, {"helpCount", 9}, {"fromUsers", Json::Array({OwnerId})}})},
         {"text", ""}});
    const std::string message =
        Post("chat/post", Asker,
             Json::Object({{"channelId", channel}, {"content", request}, {"recordInHistory", true}}))["data"]["msgId"]
            .AsString();
    const std::int64_t cursor = Cursor(Asker);
    // The session and the named helper are separate parameters, so a call can claim to come from
    // somebody else.
    const auto give = [&](const std::string& session, const std::string& from) {
        return Status(Script(session, "chat/chat_help_give",
                             Json::Object({{"channelId", channel}, {"messageId", message}, {"fromUserId", from}})));
    };
    const auto take = [&](const std::string& session) {
        return Status(
            Script(session, "chat/chat_help_take", Json::Object({{"channelId", channel}, {"messageId", message}})));
    };
    // What the asker sent of its helps counts for nothing.
    EXPECT_EQ(take(Asker), 409);
    // The three refusals are a player helping itself, a teammate who names another player as the
    // helper, and a helper from outside the team.
    EXPECT_EQ(give(Asker, AskerId), 403);
    EXPECT_EQ(give(Owner, AskerId), 403);
    EXPECT_EQ(give(Outsider, ProfileOf('c')), 403);
    EXPECT_EQ(give(Owner, OwnerId), 200);
    EXPECT_EQ(give(Owner, OwnerId), 409);
    EXPECT_EQ(take(Owner), 403);
    EXPECT_EQ(take(Asker), 200);
    // One help was given and one was taken, so nothing is left to take until another help arrives.
    EXPECT_EQ(take(Asker), 409);

    // The cursor was read after the request was posted, so the two events are the one accepted
    // give and the one accepted take. The refused calls sent none. The last event counts 1 help
    // given and 1 taken, and nothing of the 9 that was sent.
    const Json events = Events(Asker, cursor);
    ASSERT_EQ(events.Size(), 2);
    EXPECT_EQ(events[1]["operation"].AsString(), "UPDATE");
    const Json& rich = events[1]["data"]["content"]["rich"];
    EXPECT_EQ(rich["helpCount"].AsInt(), 1);
    EXPECT_EQ(rich["helpTaken"].AsInt(), 1);
    EXPECT_EQ(rich["fromUsers"], Json::Array({OwnerId}));
}

TEST_P(TeamsTest, TheOwnerHandsOverBeforeLeavingAndABannedPlayerCannotComeBack) {
    const std::string team = MakeTeamOfTwo();
    const Json toAsker = Json::Object({{"groupId", team}, {"profileId", AskerId}});
    const Json toOwner = Json::Object({{"groupId", team}, {"profileId", OwnerId}});
    // An owner cannot leave while another member remains, as the team would have no owner. The new
    // owner can leave at the end of the test, when nobody else is left.
    EXPECT_EQ(Status(Post("group/leave", Owner, Json::Object({{"groupId", team}}))), 409);
    EXPECT_EQ(Status(Script(Asker, "team/team_assign_new_owner", toAsker)), 403);
    EXPECT_EQ(Status(Script(Owner, "team/team_assign_new_owner", toAsker)), 200);
    EXPECT_EQ(Mine(Owner, team)["data"]["ownerId"].AsString(), AskerId);
    // The former owner is still a member but has lost the right to ban together with the
    // ownership.
    EXPECT_EQ(Status(Script(Owner, "team/team_ban_user", toAsker)), 403);

    // A ban does two things: it takes the player out of the team and writes the profile id into
    // the ban list, which is what a later join runs into.
    EXPECT_EQ(Status(Script(Asker, "team/team_ban_user", toOwner)), 200);
    EXPECT_EQ(Mine(Owner, team).Size(), 0);
    EXPECT_EQ(Mine(Asker, team)["data"]["summaryData"]["banList"], Json::Array({OwnerId}));
    EXPECT_EQ(Status(Join(Owner, OwnerId, team)), 403);

    // The last member takes the team away.
    EXPECT_EQ(Status(Post("group/leave", Asker, Json::Object({{"groupId", team}}))), 200);
    EXPECT_EQ(Status(Post("group/read", Outsider, Json::Object({{"groupId", team}}))), 404);
}

TEST_P(TeamsTest, AnIdleOwnerIsReplacedByAMemberAndNamesAreFoundLiterally) {
    const std::string team = MakeTeamOfTwo();
    Create(Outsider, "Gear.Works", true);
    const Json toAsker = Json::Object({{"groupId", team}, {"profileId", AskerId}});
    EXPECT_EQ(Status(Script(Asker, "team/team_assign_new_owner", toAsker)), 403);
    // The LL suffix keeps the product in 64 bits: 31 days are 2,678,400,000 milliseconds, more
    // than the 2,147,483,647 that a 32-bit int holds. The same takeover that was refused a moment
    // ago is accepted after this step.
    Now += 31LL * 24 * 3600 * 1000;
    // Sessions end after a day unused.
    Asker = Client->LogIn('b');
    Outsider = Client->LogIn('c');
    EXPECT_EQ(Status(Script(Asker, "team/team_assign_new_owner", toAsker)), 200);

    const auto search = [&](const std::string& pattern) {
        const Json where = Json::Object({{"name", Json::Object({{"$regex", pattern}, {"$options", "i"}})}});
        return Post("group/list_random", Outsider, Json::Object({{"where", where}, {"maxReturn", 5}}))["data"];
    };
    // The pattern ignores case and matches inside a name, so it finds both "Gearwrights" and
    // "Gear.Works".
    EXPECT_EQ(search("GEAR")["count"].AsInt(), 2);
    // The pattern sent is gear\. and means a literal dot, which "Gear.Works" has and "Gearwrights"
    // has not.
    EXPECT_EQ(search("gear\\.")["groups"][size_t{0}]["name"].AsString(), "Gear.Works");
    // In an SQL LIKE an unescaped underscore stands for any one character, and "r_" would then
    // match the "rw" of "Gearwrights". The count of 0 shows that it is looked for as itself.
    EXPECT_EQ(search("r\\_")["count"].AsInt(), 0);
    // A pattern with live regular expression syntax is refused instead of being run or taken as
    // text.
    EXPECT_EQ(
        Status(Post(
            "group/list_random", Outsider,
            Json::Object({{"where", Json::Object({{"name", Json::Object({{"$regex", "gear.*"}, {"$options", "i"}})}})},
                          {"maxReturn", 5}}))),
        400);
}

TEST_P(TeamsTest, HostileCallsAreRefusedAndChangeNothing) {
    const std::string team = MakeTeamOfTwo();
    const std::string otherTeam = Create(Outsider, "Rivets", true);
    const std::string channel = "gr:" + team;
    // The team as the owner sees it before the calls. It is compared again after them, so a call
    // that is refused but still changes something is noticed.
    const Json before = Mine(Owner, team);
    const auto script = [](const std::string& name, const Json& data) {
        return std::pair("script/run", Json::Object({{"scriptName", name}, {"scriptData", data}}));
    };
    const Json banned = Json::Object({{"bannedUserId", AskerId}, {"bannedUserName", "Bea"}});
    const Json fakeBan = Json::Object(
        {{"rich", Json::Object({{"messageType", 0}, {"serviceType", 4}, {"customData", banned}})}, {"text", ""}});
    // Starts from the team's present summary and changes the description alone, so a refusal can
    // be put down to the description. The accepted update further down uses the same helper and
    // shows that the rest of the call is valid.
    const auto describe = [&](const std::string& description) {
        Json summary = before["data"]["summaryData"];
        summary["description"] = description;
        return Json::Object({{"groupId", team}, {"version", -1}, {"summaryData", summary}});
    };
    // Each case is a call, the session that makes it and the expected status. 403 stands for a
    // caller without the right, including one with no session; 400 for a malformed or out-of-range
    // argument, such as a name of 33 characters or a line of 257; and 409 for a call that clashes
    // with the present state, as when the asker, already in a team, joins an open one. The owner's
    // attempt to join with the asker's profile id gets 403, because the session and the profile
    // must agree.
    const std::tuple<std::pair<std::string, Json>, std::string, int> cases[] = {
        {script("team/team_ban_user", Json::Object({{"groupId", team}, {"profileId", AskerId}})), "", 403},
        {script("team/team_ban_user", Json::Object({{"groupId", team}, {"profileId", OwnerId}})), Asker, 403},
        {script("team/team_ban_user", Json::Object({{"groupId", team}, {"profileId", AskerId}})), Outsider, 403},
        {script("team/team_update_member", Json::Object({{"groupId", team},
                                                         {"profileId", AskerId},
                                                         {"role", "MEMBER"},
                                                         {"jsonAttributes", Attributes("Mallory")}})),
         Owner, 403},
        {script(
             "team/team_update_member",
             Json::Object(
                 {{"groupId", team}, {"profileId", AskerId}, {"role", "KING"}, {"jsonAttributes", Attributes("Bea")}})),
         Asker, 400},
        {script("team/team_update_member", Json::Object({{"groupId", team},
                                                         {"profileId", AskerId},
                                                         {"role", "MEMBER"},
                                                         {"jsonAttributes", Attributes("<script>alert(1)</script>")}})),
         Asker, 400},
        {script("team/team_join",
                Json::Object({{"groupId", otherTeam}, {"profileId", AskerId}, {"jsonAttributes", Attributes("Bea")}})),
         Owner, 403},
        {script("team/team_join",
                Json::Object({{"groupId", otherTeam}, {"profileId", AskerId}, {"jsonAttributes", Attributes("Bea")}})),
         Asker, 409},
        {script("team/team_approve_join_request", Json::Object({{"groupId", otherTeam}, {"userId", AskerId}})), Owner,
         403},
        {script("team/team_update_score", Json::Object({{"groupId", team}, {"score", 1000}})), Asker, 400},
        {script("team/team_update_score", Json::Object({{"groupId", otherTeam}, {"score", 1}})), Asker, 403},
        {script("team/team_create", Json::Object({{"name", std::string(33, 'x')}})), Outsider, 400},
        {{"group/update_summary", Json::Object({{"groupId", team}, {"version", -1}, {"summaryData", Json::Object()}})},
         Asker,
         403},
        // The owner's later description is held to the bounds of the first one.
        {{"group/update_summary", describe("<b>Cogs</b>")}, Owner, 400},
        {{"group/update_summary", describe(std::string(201, 'x'))}, Owner, 400},
        {{"group/reject_join_request", Json::Object({{"groupId", otherTeam}, {"profileId", AskerId}})}, Owner, 403},
        {{"group/leave", Json::Object({{"groupId", otherTeam}})}, Owner, 403},
        {{"chat/post", Json::Object({{"channelId", channel}, {"content", fakeBan}, {"recordInHistory", true}})},
         Asker,
         403},
        {{"chat/post",
          Json::Object({{"channelId", "gr:" + otherTeam},
                        {"content", Json::Object({{"rich", Json::Object({{"messageType", 1}})}, {"text", "hi"}})},
                        {"recordInHistory", true}})},
         Owner,
         403},
        {{"chat/post", Json::Object({{"channelId", channel},
                                     {"content", Json::Object({{"rich", Json::Object({{"messageType", 1}})},
                                                               {"text", std::string(257, 'x')}})},
                                     {"recordInHistory", true}})},
         Owner,
         400},
        {{"chat/post", Json::Object({{"channelId", channel}, {"content", "text"}})}, Owner, 400},
        {{"chat/channel_id", Json::Object({{"channelType", "user"}, {"channelSubId", team}})}, Owner, 400},
        {{"group/list_random", Json::Object({{"where", Json::Object()}, {"maxReturn", 1000}})}, Owner, 400},
        {script("team/team_assign_new_owner", Json::Object({{"groupId", team}, {"profileId", ProfileOf('c')}})), Owner,
         403},
    };
    // On a mismatch the first 120 characters of the arguments are printed, which tells the cases
    // apart without flooding the log.
    for (const auto& [call, session, status] : cases) {
        EXPECT_EQ(Status(Post(call.first, session, call.second)), status) << call.second.ToString().substr(0, 120);
    }
    EXPECT_EQ(Mine(Owner, team), before);
    // A role that a member claims is not given.
    const Json claim = Json::Object(
        {{"groupId", team}, {"profileId", AskerId}, {"role", "OWNER"}, {"jsonAttributes", Attributes("Bea")}});
    // The call succeeds although it claims the role of owner. The attributes are those the asker
    // joined with, so the team must be equal to the earlier copy, and any difference would be the
    // role.
    EXPECT_EQ(Status(Script(Asker, "team/team_update_member", claim)), 200);
    EXPECT_EQ(Mine(Owner, team), before);
    EXPECT_EQ(Status(Post("group/update_summary", Owner, describe("Brass and cogs"))), 200);
    EXPECT_EQ(Mine(Owner, team)["data"]["summaryData"]["description"].AsString(), "Brass and cogs");
    EXPECT_EQ(Post("chat/connect", Owner, Json::Object({{"channelId", channel}, {"maxReturn", 10}}))["data"]["messages"]
                  .Size(),
              0);

    // Only its sender or the owner takes a message away, and one taken away still counts against a flood.
    const std::string line = Text(Owner, channel, "mine")["data"]["msgId"].AsString();
    const Json remove = Json::Object({{"channelId", channel}, {"messageId", line}});
    EXPECT_EQ(Status(Script(Asker, "chat/chat_delete_message", remove)), 403);
    EXPECT_EQ(Status(Script(Owner, "chat/chat_delete_message", remove)), 200);
    // The second removal finds no message, so a repeat is answered with 404 and not with another
    // success.
    EXPECT_EQ(Status(Script(Owner, "chat/chat_delete_message", remove)), 404);

    // A flood of chat is held back until the window has passed, and what it tried to post is not kept.
    int posted = 1;
    // The count starts at 1 for the line that was posted and removed above. Nine more are
    // accepted, which makes 10, so neither the removal nor the owner's earlier refused posts
    // changed the sum. The loop ends at the first status that is not 200.
    while (Status(Text(Owner, channel, "spam")) == 200) {
        ++posted;
    }
    EXPECT_EQ(posted, 10);
    EXPECT_EQ(Text(Owner, channel, "spam")["reason_code"].AsInt(), 42902);
    Now += 11'000;
    EXPECT_EQ(Status(Text(Owner, channel, "calm")), 200);
}

INSTANTIATE_TEST_SUITE_P(Setups, TeamsTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
