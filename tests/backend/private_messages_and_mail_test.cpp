/*
 * Drives the game's backend manager against the local server, with one player logged in through
 * the start-up component and a second one acting through raw posts. Replies and channel messages
 * arrive while the loop is stepped, so the tests start a call, step until its promise is done and
 * then read it. One test hands events straight to the manager's callback, while the others let the
 * server deliver messages and mail. The last one also changes the game's state in mid-call to see
 * which replies are still handed on.
 */
#include <gmock/gmock.h>

#include "backend/adapters/brain_cloud_failure_exception.h"
#include "backend/adapters/brain_cloud_messaging_extensions.h"
#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "backend/server_api_context_exception.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "engine/async/routine.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The backend's private messages and mail as the game's own server answers them, with a second player on it.
class PrivateMessagesAndMailTest : public Testing::LoopTest {
protected:
    // The game's clock is set to the server's time first, so that both sides agree on the present.
    // The log-in must be done before Start, and the assertion ends the set-up if it is not.
    void SetUp() override {
        // The start-up's log-in, as the first scene makes it, after which the backend keeps the real-time channel up.
        Engine::Runtime::Get<Engine::Clock>().SetWallClock(Backend.Now);
        auto& startUp = SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
        const RoutineHandle logIn = startUp.StartRoutine(startUp.Authenticate());
        ASSERT_TRUE(StepUntil([&] { return logIn.IsDone(); }, 10));
        Start();
        // The second player's id of 32 times 'o' makes it a new anonymous installation. The
        // session is kept, not the profile id, because the posts authorise themselves with it.
        Other = Backend
                    .Post("authentication/anonymous", "",
                          Json::Object({{"anonymousId", std::string(32, 'o')}, {"mayCreate", true}}))["sessionId"]
                    .AsString();
    }

    static BackendManager& Manager() { return Get<BackendManager>(); }
    static std::string PlayerId() { return Manager().AuthDescription().userDescription.id; }

    // Steps the loop until the promise is done and gives its result. It returns a value, which
    // rules out an ASSERT here, so a timeout is recorded as a failure and the result is still
    // read. Use it for promises that are expected to resolve.
    template <class T>
    T Await(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        return promise.GetResult();
    }

    // Asks the server anew on each call and keeps the order of its answer, so a changed team or a
    // deleted mail shows in the next list.
    std::vector<std::string> MailTitles() {
        std::vector<std::string> titles;
        for (const MailDescription& mail : Await(Manager().InternalMailGet("en"))) {
            titles.push_back(mail.title);
        }
        return titles;
    }

    // The session of the second player, not its profile id.
    std::string Other;
};

// Wraps a content in the envelope of a channel event. The content is inserted as raw JSON, so a
// caller can also pass one with a wrong type.
std::string Event(const std::string& service, const std::string& operation, const std::string& content) {
    return R"({"service": ")" + service + R"(", "operation": ")" + operation +
           R"(", "data": {"msgbox": "inbox", "msgId": "m-1", "message": {"from": {"id": "p-2", "name": "Ada"},
           "sentAt": 1800000000000, "content": )" +
           content + "}}}";
}

TEST_F(PrivateMessagesAndMailTest, EachKindOfMessageFiresItsSignalAndAnUnreadableEventIsDropped) {
    const auto& updates = Record<PrivateMessageUpdatedSignal>();
    // Each event is paired with the kind of message that it must signal, or with nothing if it
    // must be dropped. The first three differ in their type number: 1, 2 and 0. The others fail in
    // one way each: an unknown type, another operation, another service, a type in words, no data,
    // and text that is not JSON.
    const std::tuple<std::string, std::optional<EPrivateMessageType>> events[] = {
        {Event("messaging", "INCOMING", R"({"type": 1, "subject": "joinRequest", "text": ""})"),
         EPrivateMessageType::TeamJoinRequest},
        {Event("messaging", "INCOMING", R"({"type": 2, "subject": "joinResponse", "text": "t-1"})"),
         EPrivateMessageType::TeamJoinResponse},
        {Event("messaging", "INCOMING", R"({"type": 0, "subject": "hi", "text": "hello"})"),
         EPrivateMessageType::SimpleMessage},
        {Event("messaging", "INCOMING", R"({"type": 3, "subject": "", "text": ""})"), std::nullopt},
        {Event("messaging", "READ", R"({"type": 1, "subject": "", "text": ""})"), std::nullopt},
        {Event("chat", "INCOMING", R"({"type": 1, "subject": "", "text": ""})"), std::nullopt},
        {Event("messaging", "INCOMING", R"({"type": "one"})"), std::nullopt},
        {R"({"service": "messaging", "operation": "INCOMING"})", std::nullopt},
        {"{not json", std::nullopt}};
    for (const auto& [event, kind] : events) {
        // The size is taken before each event, because the recorded signals pile up over the loop.
        // An event with a kind must add exactly one, and one without must add none.
        const size_t before = updates.size();
        // A dropped event must not throw into the code that delivers it.
        EXPECT_NO_THROW(Manager().PrivateMessagingCallback(event));
        ASSERT_EQ(updates.size(), before + (kind ? 1 : 0)) << event;
        if (kind) {
            ASSERT_EQ(updates.back().Messages.size(), 1);
            EXPECT_EQ(updates.back().Messages[0]->GetMessageType(), *kind);
            EXPECT_EQ(updates.back().Messages[0]->GetFromUserName(), "Ada");
        }
    }
    EXPECT_TRUE(HasLogged("BackendManager: messaging event dropped"));
}

TEST_F(PrivateMessagesAndMailTest, AnotherPlayersMessageArrivesOnTheChannelAndIsMarkedReadOnlyInTheOwnInbox) {
    const auto& updates = Record<PrivateMessageUpdatedSignal>();
    const Json content = Json::Object({{"type", 1}, {"subject", "joinRequest"}, {"text", ""}});
    // The post carries the second player's session, so the server sees that player as the sender
    // and the message has to come back to the game over its own channel.
    Backend.Post("messaging/send", Other,
                 Json::Object({{"toProfileIds", Json::Array({PlayerId()})}, {"contentJson", content}}));
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); }, 5));
    const PrivateMessagePtr message = updates[0].Messages.at(0);
    EXPECT_EQ(message->GetMessageType(), EPrivateMessageType::TeamJoinRequest);
    EXPECT_EQ(message->GetMessageBox(), "inbox");

    const Promise<> marked = Manager().MessagingMarkAsRead(message->GetMessageId());
    ASSERT_TRUE(StepUntil([&] { return marked.IsDone(); }, 5));
    EXPECT_TRUE(marked.IsResolved());
    const Json counts = Json::Parse(
        Await(BrainCloudMessagingExtensions::MessagingGetMessagesCountPromise(*BrainCloudInitializer::Wrapper)));
    // Marking a message as read does not remove it: the total stays 1 and the unread count falls
    // to 0.
    EXPECT_EQ(counts["data"]["counts"]["inbox"]["total"].AsInt(), 1);
    EXPECT_EQ(counts["data"]["counts"]["inbox"]["unread"].AsInt(), 0);
    // A message of another inbox is not there to mark.
    const Promise<> foreign = Manager().MessagingMarkAsRead("no-such-message");
    ASSERT_TRUE(StepUntil([&] { return foreign.IsDone(); }, 5));
    // The server refuses an id that the inbox does not hold, and its code reaches the caller in
    // the promise's error.
    EXPECT_THAT(MessageOf(foreign.GetError()), HasSubstr("40345"));
}

TEST_F(PrivateMessagesAndMailTest, TheMailRequestCarriesTheSavedTeamAndOnlyAMarkIsDeliveredWhileALevelLoads) {
    const auto properties = [](const std::string& team) { return Json::Object({{"user_team", team}}); };
    // The server gives a team's mail only to its members.
    const std::string team = Await(Manager().TeamCreate("Gears", "en", true, 1, "Cogs")).id;
    // This mail names no player and no team, so it is for everyone. The next one is limited by its
    // properties, and the third by the player's id.
    Backend.SendOperatorMail(Json::Object({{"mail", Json::Object({{"title", "For all"}})}}));
    Backend.SendOperatorMail(
        Json::Object({{"mail", Json::Object({{"title", "For a team"}, {"properties", properties(team)}})}}));
    Backend.SendOperatorMail(Json::Object(
        {{"toProfileId", PlayerId()}, {"mail", Json::Object({{"title", "For me"}, {"gifts", Json::Array()}})}}));

    // No team is saved: the request names none, and gets no team's mail.
    EXPECT_THAT(MailTitles(), ElementsAre("For all", "For me"));
    // The request takes the team from the active save, not from the membership on the server. The
    // player has been a member since the team was created, yet the team's mail appears only after
    // this line.
    Get<ISaveManager>().GetActiveStorage().SetMyTeamServerId(team);
    EXPECT_THAT(MailTitles(), ElementsAre("For all", "For a team", "For me"));

    const std::vector<MailDescription> mails = Await(Manager().InternalMailGet("en"));
    // The operators set no user in this mail's properties, but the player's id is there when it
    // arrives.
    EXPECT_EQ(mails[2].properties.user_id, PlayerId());
    // Index 2 is "For me", the last of the three titles checked above. The later list confirms
    // that the other two mails stay.
    const Promise<> deleted = Manager().InternalMailDelete(mails[2].mail_id);
    ASSERT_TRUE(StepUntil([&] { return deleted.IsDone(); }, 5));
    EXPECT_TRUE(deleted.IsResolved());
    EXPECT_THAT(MailTitles(), ElementsAre("For all", "For a team"));

    // All three calls are started before the state changes and no step is made in between, so
    // their answers arrive when the level is already loading.
    const Promise<> mark = Manager().MessagingMarkAsRead("no-such-message");
    const Promise<std::vector<MailDescription>> mail = Manager().InternalMailGet("en");
    const Promise<> feedback = Manager().SendFeedbackMail("Hello", "The river level is hard");
    Get<GameManager>().ChangeState(GameState::LevelLoading);
    ASSERT_TRUE(StepUntil([&] { return mark.IsDone() && mail.IsDone() && feedback.IsDone(); }, 10));
    // The mark reached the server, which refused it; the others arrived too late for the menu.
    EXPECT_THAT(MessageOf(mark.GetError()), HasSubstr("40345"));
    // Rethrowing the stored error lets the test check its type. A late mail list and a late
    // feedback reply are both rejected with the context exception, even though the requests were
    // sent from the menu.
    EXPECT_THROW(std::rethrow_exception(mail.GetError()), ServerApiContextException);
    EXPECT_THROW(std::rethrow_exception(feedback.GetError()), ServerApiContextException);
}

}  // namespace
}  // namespace Game
