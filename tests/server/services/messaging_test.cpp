/*
 * Follows messages from one player to another through both ways of receiving them: the event
 * channel that realtime/poll reads, and the stored inbox that is queried page by page. The fixture
 * logs both players in and notes where the receiver's channel stands, so that a later poll returns
 * what the test itself caused. One test walks through delivery and marking as read, the other
 * sends malformed and excessive requests and checks that the inbox did not grow. Bodies written by
 * hand use unquoted keys and single quotes, which the server accepts.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// Two players who write to each other, as the team requests do.
class MessagingTest : public Testing::ServerTest {
protected:
    MessagingTest() {
        Start();
        Sender = Client->LogIn('a');
        Receiver = Client->LogIn('b');
        ReceiverId = ProfileOf('b');
        // Taken after the log-ins and before anything is sent, so polling after this cursor yields
        // the events of the test's own messages.
        Cursor = Post("realtime/poll", Receiver, "{}")["data"]["cursor"].AsInt64();
    }

    Json Post(const std::string& operation, const std::string& session, const std::string& body) const {
        return Client->Post(operation, session, body);
    }

    // The kind becomes the content's type, which is what Unread filters by. Sending different
    // kinds keeps their counts apart.
    Json Send(const std::string& session, const std::string& to, int kind, const std::string& text = "") const {
        const Json arguments =
            Json::Object({{"toProfileIds", Json::Array({to})},
                          {"contentJson", Json::Object({{"type", kind}, {"subject", "s"}, {"text", text}})}});
        return Post("messaging/send", session, arguments.ToString());
    }

    /// The receiver's unread messages of a kind, newest first.
    Json Unread(int kind) const {
        // Asks for the first page of ten, sorted by creation time descending. The count in the
        // result covers all matches and not just the page: the flood test below reads 20 from it.
        const std::string query =
            "{context: {pagination: {rowsPerPage: 10, pageNumber: 1}, searchCriteria: {msgbox: "
            "'inbox', 'message.content.type': " +
            std::to_string(kind) + ", read: false}, sortCriteria: {mbCr: -1}}}";
        return Post("messaging/get_messages_page", Receiver, query)["data"]["results"];
    }

    std::string Sender;
    std::string Receiver;
    std::string ReceiverId;
    std::int64_t Cursor = 0;
};

TEST_P(MessagingTest, AMessageReachesTheInboxAndTheChannelAndIsReadOnce) {
    ASSERT_EQ(Send(Sender, ReceiverId, 1)["status"].AsInt(), 200);
    // Gives the two messages different times, so that "newest first" has one right answer when the
    // page is checked.
    Now += 1000;
    ASSERT_EQ(Send(Sender, ReceiverId, 1, "second")["status"].AsInt(), 200);
    Send(Sender, ReceiverId, 2);

    const Json events = Post("realtime/poll", Receiver, "{after: " + std::to_string(Cursor) + "}")["data"]["events"];
    // One event for each of the three sends, oldest first, so events[0] is the first message.
    ASSERT_EQ(events.Size(), 3);
    EXPECT_EQ(events[0]["service"].AsString(), "messaging");
    EXPECT_EQ(events[0]["operation"].AsString(), "INCOMING");
    EXPECT_EQ(events[0]["data"]["message"]["from"]["id"], Json(ProfileOf('a')));
    EXPECT_EQ(events[0]["data"]["message"]["content"]["type"].AsInt(), 1);

    const Json requests = Unread(1);
    EXPECT_EQ(requests["count"].AsInt(), 2);
    ASSERT_EQ(requests["items"].Size(), 2);
    EXPECT_EQ(requests["items"][0]["message"]["content"]["text"].AsString(), "second");
    // The page runs the other way round from the channel: the older message is last here but first
    // among the events, and both carry the same msgId.
    EXPECT_EQ(requests["items"][1]["msgId"], events[0]["data"]["msgId"]);

    const std::string mark = "{msgbox: 'inbox', msgIds: ['" + requests["items"][1]["msgId"].AsString() + "']}";
    // The sender knows the id but the message is not in the sender's inbox, so the answer is 404
    // and the receiver's count stays at two.
    EXPECT_EQ(Post("messaging/mark_read", Sender, mark)["status"].AsInt(), 404);
    EXPECT_EQ(Unread(1)["count"].AsInt(), 2);
    EXPECT_EQ(Post("messaging/mark_read", Receiver, mark)["status"].AsInt(), 200);
    EXPECT_EQ(Unread(1)["count"].AsInt(), 1);
    // Marking one message of kind 1 leaves kind 2 alone. Of three messages in total, two are now
    // unread, as the counts below confirm.
    EXPECT_EQ(Unread(2)["count"].AsInt(), 1);
    const Json counts = Post("messaging/counts", Receiver, "{}")["data"]["counts"]["inbox"];
    EXPECT_EQ(counts["total"].AsInt(), 3);
    EXPECT_EQ(counts["unread"].AsInt(), 2);
    EXPECT_EQ(Post("messaging/counts", Sender, "{}")["data"]["counts"]["inbox"]["total"].AsInt(), 0);
}

TEST_P(MessagingTest, HostileMessagesAreRefusedAndStoreNothing) {
    // Completes a body that was left open: the first closing brace ends contentJson and the second
    // the whole object. The beginnings that it is joined to therefore have no closing brace of
    // their own.
    const std::string content = ", contentJson: {type: 0, subject: '', text: ''}}";
    const std::string toReceiver = "{toProfileIds: ['" + ReceiverId + "']";
    // The last two columns are the expected status and reason_code. Bad fields share 400 with
    // 40001, while a missing session and an unknown receiver have codes of their own.
    const std::tuple<std::string, std::string, std::string, int, int> cases[] = {
        {"messaging/send", "", toReceiver + content, 403, 40303},
        {"messaging/send", Sender, "{toProfileIds: ['no-such-player']" + content, 404, 40345},
        {"messaging/send", Sender, "{toProfileIds: []" + content, 400, 40001},
        {"messaging/send", Sender, toReceiver + ", contentJson: {type: 'x', subject: '', text: ''}}", 400, 40001},
        {"messaging/send", Sender,
         toReceiver + ", contentJson: {type: 0, subject: '', text: '" + std::string(1025, 'x') + "'}}", 400, 40001},
        {"messaging/send", Sender,
         toReceiver + ", contentJson: {type: 0, subject: '<b>too long subject " + std::string(64, 'x') +
             "', text: ''}}",
         400, 40001},
        {"messaging/get_messages_page", Receiver, "{context: {pagination: {rowsPerPage: 1000, pageNumber: 1}}}", 400,
         40001},
        {"messaging/get_messages_page", Receiver,
         "{context: {pagination: {rowsPerPage: 1, pageNumber: 1}, searchCriteria: {msgbox: 'sent'}}}", 400, 40001},
        {"messaging/mark_read", Receiver, "{msgbox: 'inbox', msgIds: 'all'}", 400, 40001}};
    for (const auto& [operation, session, body, status, reason] : cases) {
        const Json reply = Post(operation, session, body);
        EXPECT_EQ(reply["status"].AsInt(), status) << body.substr(0, 120);
        EXPECT_EQ(reply["reason_code"].AsInt(), reason) << body.substr(0, 120);
    }
    // The refused sends with a numeric type used 0, so a stored one would be counted here.
    EXPECT_EQ(Unread(0)["count"].AsInt(), 0);

    // A flood is held back until a minute has passed, and what it tried to send is not stored.
    int sent = 0;
    // Ends at the first send that is not accepted, which is the 21st. The one kept in refused is
    // the 22nd, and the inbox still holds 20.
    while (Send(Sender, ReceiverId, 0)["status"].AsInt() == 200) {
        ++sent;
    }
    EXPECT_EQ(sent, 20);
    const Json refused = Send(Sender, ReceiverId, 0);
    EXPECT_EQ(refused["status"].AsInt(), 429);
    EXPECT_EQ(refused["reason_code"].AsInt(), 42901);
    EXPECT_EQ(Unread(0)["count"].AsInt(), 20);
    // 61 seconds, just over the minute that the limit looks back on.
    Now += 61'000;
    EXPECT_EQ(Send(Sender, ReceiverId, 0)["status"].AsInt(), 200);
}

// Both tests move the clock, which the processes of TwoProcesses would not follow.
INSTANTIATE_TEST_SUITE_P(Setups, MessagingTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
