/*
 * Runs the clan features of one player's game against a local server, while scripted teammates act
 * on that server directly, and checks what each side sees. Load() logs in, opens the project and
 * waits until the manager reports that the player has no team, which is where the tests start.
 * From there a test calls the manager or lets a teammate act, and steps the loop until the
 * server's answer or chat event has come through. Recorded signals are lists that keep growing as
 * the loop runs, so recording has to begin before the action it should catch.
 */
#include "social/clans/clans_manager.h"

#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "backend/server_api_context_exception.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/async/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "meta/lives/energy_storage.h"
#include "save/save_manager.h"
#include "social/accounts/social_system_signals.h"
#include "social/clans/help_manager.h"
#include "social/profile/profile_signals.h"
#include "tests/backend/local_backend.h"
#include "tests/content/content_test.h"
#include "tests/social/clans/teammate.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

using Testing::Teammate;

/// The game as one player and a teammate beside it, on the game's own server.
class ClansManagerTest : public Testing::ContentTest {
protected:
    // The log-in is left to Load(), so a test can still change the server, such as its clock,
    // before the game first talks to it.
    ClansManagerTest() {
        StartUp = &SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
        Root = "http://brassvale.local/content/";
    }

    // Has to run before a test relies on PlayerId() or on the clan state. It uses EXPECT_, since
    // ASSERT_ cannot leave a function that returns a value; a time-out is therefore reported and
    // the test goes on.
    ClansManager& Load() {
        const RoutineHandle logIn = StartUp->StartRoutine(StartUp->Authenticate());
        EXPECT_TRUE(StepUntil([&] { return logIn.IsDone(); }, 10));
        LoadProject();
        SettleInTheMenu();
        ClansManager& clans = Get<ClansManager>();
        EXPECT_TRUE(StepUntil([&] { return clans.CurrentState() == EClansState::OutClan; }, 15));
        return clans;
    }

    // Steps the loop until the promise settles, for ten seconds at most, and hands back its value.
    // A rejected promise throws from GetResult(), so a call that is expected to fail must not go
    // through here.
    template <class T>
    T Await(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        return promise.GetResult();
    }

    std::string PlayerId() { return Get<BackendManager>().AuthDescription().userDescription.id; }
    ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }

    /// Chat posts are counted against a flood over ten seconds of the server's clock.
    void LetTheChatRest() { Backend.Now += 11'000; }

    /// The last message of that kind that the game heard of.
    template <class Message>
    std::shared_ptr<Message> LastHeard(const std::vector<ChatMessageUpdatedSignal>& heard) {
        // Batches are searched from the newest back, so a later state of a message is found before
        // an earlier one. The result is null while nothing of that type has been heard, which
        // callers check or wait out first.
        for (auto batch = heard.rbegin(); batch != heard.rend(); ++batch) {
            for (const ChatMessagePtr& message : batch->NewMessages) {
                if (auto typed = std::dynamic_pointer_cast<Message>(message)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    // Built by its initializer before the constructor body runs, so the server exists before the
    // start-up component does.
    Testing::LocalBackend Backend{DataFolder.Path()};
    // Not owned here: the component belongs to the scene object made in the constructor.
    BrainCloudInitializer* StartUp = nullptr;
};

// One continuous story in which each part builds on those before it: the founding, two join
// requests, chat, lives given in both directions, and the change of owner. A part moved elsewhere
// would lose the members, messages or recorded packs that it counts on.
TEST_F(ClansManagerTest, TwoPlayersFoundATeamChatGiveEachOtherLivesAndHandItOver) {
    ClansManager& clans = Load();
    Teammate bea(Backend);
    const TeamDescription team = Await(clans.CreateTeam("Gearwrights", "en", false, 0, "Cogs and springs"));
    EXPECT_EQ(team.team_role, EClanRole::OWNER);
    // The chat is addressed by the team id behind a prefix, so a team with the id 42 would have
    // the chat gr:42.
    EXPECT_EQ(team.chat_id, "gr:" + team.id);
    EXPECT_EQ(clans.CurrentState(), EClansState::InClan);
    EXPECT_EQ(Save().GetMyTeamServerId(), team.id);

    // Bea asks; the owner sees her request in the chat at once, and lets her in.
    const auto& heard = Record<ChatMessageUpdatedSignal>();
    bea.AskToJoin(team.id, PlayerId());
    ASSERT_TRUE(StepUntil([&] { return LastHeard<ChatMessageRequestJoin>(heard) != nullptr; }, 2));
    const auto request = LastHeard<ChatMessageRequestJoin>(heard);
    EXPECT_THAT(request->Message().id, StartsWith("private_"));
    EXPECT_EQ(request->User().id, bea.Id);
    EXPECT_TRUE(Await(clans.TeamJoinRequestAccept(bea.Id)));

    // Another asks and is turned down: banned from the team, and told so with an empty answer.
    Teammate cai(Backend, 'y');
    cai.AskToJoin(team.id, PlayerId());
    Await(clans.TeamJoinRequestReject(cai.Id));
    EXPECT_THAT(clans.GetTeam()->ban_list, ElementsAre(cai.Id));
    const Json answers = cai.Post(
        "messaging/get_messages_page",
        Json::Object({{"context", Json::Object({{"pagination", Json::Object({{"rowsPerPage", 10}, {"pageNumber", 1}})},
                                                {"searchCriteria", Json::Object({{"msgbox", "inbox"}})}})}}));
    ASSERT_EQ(answers["results"]["count"].AsInt(), 1);
    EXPECT_EQ(answers["results"]["items"][size_t{0}]["message"]["content"]["text"].AsString(), "");
    // Calls the join script directly instead of going through a game's own checks, so the 403 is
    // the server's answer.
    const Json rejoin = Json::Object(
        {{"scriptName", "team/team_join"},
         {"scriptData",
          Json::Object({{"groupId", team.id}, {"profileId", cai.Id}, {"jsonAttributes", Teammate::Attributes()}})}});
    EXPECT_EQ(cai.Post("script/run", rejoin)["status"].AsInt(), 403);
    // The two members are the owner and Bea; Cai's request added nobody.
    ASSERT_TRUE(StepUntil([&] { return clans.GetTeam()->member_count == 2; }, 10));
    EXPECT_EQ(clans.GetUserOnId(bea.Id)->name, "Bea");

    // Each line reaches the other within a second.
    LetTheChatRest();
    bea.ChatEvents();
    bea.Chat(team.id, Json::Object({{"messageType", 1}}), "Hello from Bea");
    EXPECT_TRUE(StepUntil(
        [&] {
            // Null until a first text message arrives, hence the check before its text is
            // compared.
            const auto text = LastHeard<ChatMessageText>(heard);
            return text && text->Text() == "Hello from Bea";
        },
        1));
    Await(clans.ChatSendTextMessage("Welcome, Bea!"));
    const std::vector<Json> toBea = bea.ChatEvents();
    ASSERT_FALSE(toBea.empty());
    // The newest event is the one to look at, as others may stand before it in the same batch.
    EXPECT_EQ(toBea.back()["data"]["content"]["text"].AsString(), "Welcome, Bea!");

    // Bea asks for lives and the player gives one; she takes it once.
    const std::string beasRequest = bea.Chat(team.id, Json::Object({{"messageType", 2}}));
    Await(clans.ChatRequestHelpGiveMessage(beasRequest, PlayerId()));
    const auto takeBeasHelp = [&] {
        const Json take = Json::Object({{"channelId", team.chat_id}, {"messageId", beasRequest}});
        const Json reply = Backend.Post("script/run", bea.Session,
                                        Json::Object({{"scriptName", "chat/chat_help_take"}, {"scriptData", take}}));
        // A reply without a status counts as 200. The first take goes through, and the second gets
        // 409 because the one help has been taken.
        return reply["status"].AsInt(200);
    };
    EXPECT_EQ(takeBeasHelp(), 200);
    EXPECT_EQ(takeBeasHelp(), 409);

    // The player asks; Bea's help becomes one pack of lives from her, however often the chat shows the request.
    LetTheChatRest();
    const auto ownRequest = Await(clans.ChatSendRequestHelpMessage());
    const auto& packs = Record<PushEnergyToStorageSignal>();
    bea.Script(
        "chat/chat_help_give",
        Json::Object({{"channelId", team.chat_id}, {"messageId", ownRequest->Message().id}, {"fromUserId", bea.Id}}));
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto help = LastHeard<ChatMessageHelp>(heard);
            // The id is compared because Bea's own request is a help message too and could be the
            // last one heard.
            return help && help->Message().id == ownRequest->Message().id && help->HelpCount() == 1;
        },
        5));
    HelpManager& help = Get<HelpManager>();
    help.PushEnergyForHelp(*LastHeard<ChatMessageHelp>(heard));
    // No step of the loop lies between the two calls, so the server's record of the taken help
    // cannot have come back yet, and the repeat still must not add a pack.
    help.PushEnergyForHelp(*LastHeard<ChatMessageHelp>(heard));
    ASSERT_EQ(packs.size(), 1);
    EXPECT_EQ(packs[0].SourceName, "Bea");
    EXPECT_EQ(packs[0].SourceType, EnergyStorage::ESourceType::User);
    // From here on the message itself shows one help given and one taken, so nothing is left to
    // pay out.
    ASSERT_TRUE(StepUntil([&] { return LastHeard<ChatMessageHelp>(heard)->HelpTaken() == 1; }, 5));
    help.PushEnergyForHelp(*LastHeard<ChatMessageHelp>(heard));
    EXPECT_EQ(packs.size(), 1);
    // A help from someone whom the request does not name comes from a teammate.
    // Helps that the request does not name come from a teammate, and no more than five count.
    help.PushEnergyForHelp(ChatMessageHelp({.channel_id = team.chat_id, .id = "unnamed"}, {}, 7, 2, {bea.Id}));
    ASSERT_EQ(packs.size(), 4);
    EXPECT_EQ(packs[1].SourceName, "Teammate");
    EXPECT_EQ(packs[3].SourceName, "Teammate");
    // Packs from one message and with the same name still differ by their Guid.
    EXPECT_NE(packs[1].Guid, packs[2].Guid);

    // The owner leaves a team of two: Bea owns it, and the chat tells of both.
    LetTheChatRest();
    bea.ChatEvents();
    Await(clans.LeaveTeam());
    EXPECT_EQ(clans.CurrentState(), EClansState::OutClan);
    EXPECT_EQ(Save().GetMyTeamServerId(), "");
    const Json left = bea.Team(team.id);
    EXPECT_EQ(left["ownerId"].AsString(), bea.Id);
    EXPECT_EQ(left["memberCount"].AsInt(), 1);
    std::vector<int> services;
    for (const Json& event : bea.ChatEvents()) {
        // An event without a service type becomes -1, so a plain chat line cannot pass for a
        // service message.
        services.push_back(event["data"]["content"]["rich"]["serviceType"].AsInt(-1));
    }
    EXPECT_THAT(services, Contains(static_cast<int>(EServiceChatMessageType::UserLeave)));
    EXPECT_THAT(services, Contains(static_cast<int>(EServiceChatMessageType::OwnerChanged)));
}

// Follows one membership through its whole life, with Bea as the owner: asked for, granted, ended
// by a ban, and then asked for again in vain.
TEST_F(ClansManagerTest, AnAcceptedPlayerJoinsAndABannedOneLeavesAtOnceAndCannotAskAgain) {
    ClansManager& clans = Load();
    Teammate bea(Backend);
    const std::string teamId = bea.Found("Rivets", false);
    const TeamDescription team = Await(clans.GetTeamById(teamId));
    EXPECT_EQ(team.team_role, EClanRole::NONE);
    Await(clans.JoinTeamRequest(team));
    EXPECT_TRUE(clans.IsWaitingTeam(teamId));

    // The approval is entered on the server before the message tells the game of it, so a look at
    // the team on hearing the answer finds the player a member.
    bea.Script("team/team_approve_join_request", Json::Object({{"groupId", teamId}, {"userId", PlayerId()}}));
    bea.Message(PlayerId(), EPrivateMessageType::TeamJoinResponse, "joinResponse", teamId);
    ASSERT_TRUE(StepUntil([&] { return clans.CurrentState() == EClansState::InClan; }, 15));
    EXPECT_FALSE(clans.IsWaitingTeam(teamId));
    EXPECT_EQ(clans.GetTeam()->team_role, EClanRole::MEMBER);
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::vector<Json> events = bea.ChatEvents();
            return std::ranges::any_of(events, [](const Json& event) {
                return event["data"]["content"]["rich"]["serviceType"].AsInt(-1) ==
                       static_cast<int>(EServiceChatMessageType::UserJoin);
            });
        },
        5));

    const auto& deleted = Record<ChatMessageDeleteSignal>();
    bea.Script("team/team_ban_user", Json::Object({{"groupId", teamId}, {"profileId", PlayerId()}}));
    // The script above changes the team on the server; this service message, type 0, carries the
    // banned player's id to the game through the chat.
    bea.Chat(teamId,
             Json::Object({{"messageType", 0},
                           {"serviceType", static_cast<int>(EServiceChatMessageType::UserBanned)},
                           {"customData", Json::Object({{"bannedUserId", PlayerId()}, {"bannedUserName", "Me"}})}}));
    ASSERT_TRUE(StepUntil([&] { return clans.CurrentState() == EClansState::OutClan; }, 5));
    EXPECT_FALSE(deleted.empty());
    EXPECT_EQ(Save().GetMyTeamServerId(), "");

    // Kept away from Await(), which would throw on the rejection that is expected here.
    const Promise<> again = clans.JoinTeamRequest(team);
    EXPECT_TRUE(StepUntil([&] { return again.IsDone(); }, 10));
    EXPECT_TRUE(again.IsRejected());

    // Without a team there is no chat to show a request in: it stays unread for a later load.
    const auto& heard = Record<ChatMessageUpdatedSignal>();
    bea.Message(PlayerId(), EPrivateMessageType::TeamJoinRequest, "joinRequest", "");
    StepSeconds(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Await(Get<BackendManager>().JoinTeamRequestCheck()).size(), 1);
}

TEST_F(ClansManagerTest, AJoinStandsAgainstTeamChecksThatWereAskedBeforeIt) {
    ClansManager& clans = Load();
    Teammate bea(Backend);
    const std::string teamId = bea.Found("Cogs", true);
    // Recording begins after Load(), so the OutClan state reached there is not in the list, and
    // the join should add a single InClan.
    const auto& states = Record<ClanUpdatedSignal>();
    const Promise<TeamDescription> join = clans.JoinTeam(teamId);
    // A check each frame, so that one of them asks for no team and is answered after the join.
    while (!join.IsDone()) {
        Bus().Fire(LeaderboardUpdatedSignal{});
        Step();
    }
    // Leaves time for late answers to the checks. If an outdated answer of no team were believed,
    // it would show up as a further state in the list.
    StepSeconds(3);

    EXPECT_THAT(states, ElementsAre(Field(&ClanUpdatedSignal::ClansState, EClansState::InClan)));
    EXPECT_EQ(Save().GetMyTeamServerId(), teamId);
    ASSERT_NE(clans.GetTeam(), nullptr);
    EXPECT_EQ(clans.GetTeam()->id, teamId);
}

TEST_F(ClansManagerTest, CharactersAreMatchedByCodePointAndABadChatEventIsDropped) {
    ClansManager& clans = Load();
    // The letter ё is U+0451, outside the run from U+0410 to U+044F that holds both д and Я, so it
    // has a row of its own. The characters are char32_t because the Cyrillic letters and the euro
    // sign take several bytes each in UTF-8.
    const std::tuple<char32_t, bool, bool> characters[] = {
        // character, in a name, in a chat line
        {U'a', true, true},   {U'7', true, true},   {U'-', true, false},  {U'_', true, true},   {U'.', true, true},
        {U'д', false, true},  {U'Я', false, true},  {U'ё', false, false}, {U' ', false, true},  {U'#', false, true},
        {U'<', false, false}, {U'@', false, false}, {U'+', false, true},  {U'€', false, false},
    };
    for (const auto& [character, inName, inChat] : characters) {
        EXPECT_EQ(clans.IsMatchChar(character), inName) << static_cast<int>(character);
        EXPECT_EQ(clans.IsMatchDescriptionChar(character), inChat) << static_cast<int>(character);
    }

    const auto& heard = Record<ChatMessageUpdatedSignal>();
    // First well-formed JSON with a number as the channel id and no message, then text that is not
    // JSON at all. Neither may throw out of the callback or reach a listener, and each leaves one
    // error.
    Get<BackendManager>().ChatCallback(R"({"service": "chat", "operation": "INCOMING", "data": {"chId": 5}})");
    Get<BackendManager>().ChatCallback("not an event");
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[ChatCallback] Event dropped"), HasSubstr("[ChatCallback] Event dropped")));
}

TEST_F(ClansManagerTest, AMemberTakesTheTeamFromAnOwnerAwayForAMonth) {
    // The server's clock and the device's agree here, as both judge how long the owner has been away.
    Backend.Now = Engine::Time::UnixMilliseconds();
    ClansManager& clans = Load();
    Teammate bea(Backend);
    // 31 days are 2,678,400,000 milliseconds, more than a 32-bit int can hold, so the LL suffix
    // makes the whole product 64 bits wide.
    const std::int64_t monthAgo = Backend.Now - 31LL * 24 * 3600 * 1000;
    const std::string teamId = bea.Found("Dusty", true, Teammate::Attributes(monthAgo));
    EXPECT_EQ(Await(clans.JoinTeam(teamId)).team_role, EClanRole::MEMBER);

    // The next look at the team hands it to the player, the one member active within a week.
    Bus().Fire(LeaderboardUpdatedSignal{});
    // The server's view is awaited first and the game's own copy after it, since the copy follows
    // once the team has been read again.
    ASSERT_TRUE(StepUntil([&] { return bea.Team(teamId)["ownerId"].AsString() == PlayerId(); }, 10));
    EXPECT_TRUE(StepUntil([&] { return clans.GetTeam() && clans.GetTeam()->team_role == EClanRole::OWNER; }, 10));
}

TEST_F(ClansManagerTest, DuringPlayTheOwnTeamIsStillReadButATeamPageIsNot) {
    ClansManager& clans = Load();
    const TeamDescription team = Await(clans.CreateTeam("Gearwrights", "en", true, 0, ""));
    BackendManager& backend = Get<BackendManager>();
    // The state has to change before the two requests are made, as it decides which of them is
    // answered. Both are then sent under the same state, so the difference lies in the calls
    // alone.
    Get<GameManager>().ChangeState(GameState::Gameplay);
    const auto mine = backend.TeamGetMine(team.id);
    const auto page = backend.TeamGet(team.id);
    ASSERT_TRUE(StepUntil([&] { return mine.IsDone() && page.IsDone(); }, 10));
    EXPECT_EQ(mine.GetResult()->team_role, EClanRole::OWNER);
    // The refused request settles like any other and keeps its exception until GetResult() is
    // called.
    EXPECT_THROW(page.GetResult(), ServerApiContextException);
}

TEST_F(ClansManagerTest, ANewPlayerMayAskForLivesAtOnceAndTheResetsMoveTheLastRequestBack) {
    const ClansManager& clans = Load();
    HelpManager& help = Get<HelpManager>();
    // The value is the time in seconds since the last request, so a player who has never asked has
    // to be past the waiting time from the start.
    EXPECT_GT(help.GetLastHelpTime(), clans.GetSettings().RequestHelpTimeInSeconds());
    help.HelpRequestSent();
    EXPECT_LT(help.GetLastHelpTime(), 1);
    EXPECT_GT(Save().GetHelpSettings().LastHelpTime, 0);

    Bus().Fire(DebugClanResetHelpRequestTimeSignal{});
    // Each reset moves the last request ResetSeconds further into the past: from about 0 to one
    // such span here, and to two with the cheat below. The tolerance of 1 covers the time that
    // passes in between.
    EXPECT_NEAR(help.GetLastHelpTime(), HelpManager::ResetSeconds, 1);
    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("help_reset_time", 0, 0));
    EXPECT_NEAR(help.GetLastHelpTime(), 2 * HelpManager::ResetSeconds, 1);
}

TEST_F(ClansManagerTest, EachSocialSignInRereadsTheWaitingListOfTheSaveItBrought) {
    ClansManager& clans = Load();
    clans.AddWaitingTeam("team-of-this-device");
    const auto signInBringing = [&](const std::string& waiting, const auto& signal) {
        // The list is written straight into the save without telling the manager, so the check
        // below passes only if the signal makes it read the save again.
        Save().SetWaitingTeamList({waiting});
        Bus().Fire(signal);
        EXPECT_TRUE(clans.IsWaitingTeam(waiting)) << waiting;
        // The list that comes with the save replaces the one held before; the two are not merged.
        EXPECT_FALSE(clans.IsWaitingTeam("team-of-this-device"));
    };
    signInBringing("team-of-the-play-save", SocialSystemLoginChangedSignal{});
    signInBringing("team-of-the-facebook-save", FacebookLoginChangedSignal{});
    // The same holds between two sign-ins: the second save's list has pushed out the first one's.
    EXPECT_FALSE(clans.IsWaitingTeam("team-of-the-play-save"));
}

}  // namespace
}  // namespace Game
