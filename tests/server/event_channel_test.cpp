/*
 * Tests the realtime channel over HTTP: a client polls with a cursor, the server holds the
 * request, and an event pushed by a script answers it. One fixture runs a single server and puts
 * it under bad input, floods of raw sockets and a connection limit. The other repeats the delivery
 * tests on SQLite and on PostgreSQL, where the event is sent through a second server that shares
 * the database. Order matters throughout: a poll without a cursor gives the starting point, and
 * tests wait until the server counts a poll as held before they send.
 */
#include <future>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/data/json.h"
#include "server/backend/operation.h"
#include "server/local_server.h"
#include "server/services/realtime.h"
#include "tests/server/postgres_cluster.h"
#include "tests/server/server_setups.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using Engine::Json;

// Built at namespace scope, before the tests run, and reached through the script/run operation
// under this name.
const Script sendEventTo("test/send_event_to", [](const Call& call) {
    PushEvent(call, call.RequireName("to"), "chat", "INCOMING", call.RequireName("text"));
    return Json::Object();
});

// Hands the whole list to one PushEvents call, so the crowd test exercises a single send to many
// players and not many sends.
const Script sendEventToAll("test/send_event_to_all", [](const Call& call) {
    std::vector<std::string> players;
    for (const Json& player : call.Arguments["to"].Items()) {
        players.push_back(player.AsString());
    }
    PushEvents(call, players, "chat", "INCOMING", call.RequireName("text"));
    return Json::Object();
});

/// A client that writes what it likes and reads nothing, as a hostile one may.
class RawConnection {
public:
    RawConnection(int port, std::string_view text) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // htons puts the port in network byte order, as the socket API requires.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // The server may close it before all is sent.
        send(_socket, text.data(), text.size(), MSG_NOSIGNAL);
    }
    // Leaves -1 in the source, so that its destructor does not close the socket that the new
    // object now owns. The vectors of connections need this when they grow.
    RawConnection(RawConnection&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ~RawConnection() {
        if (_socket >= 0) {
            close(_socket);
        }
    }

private:
    int _socket;
};

class EventChannelTest : public testing::Test {
protected:
    EventChannelTest() { Start(1); }

    // Replaces the running server with one that has other limits and logs the player in again.
    // Folder stays the same, so the new server opens the data that the last one left.
    void Start(int holdSeconds, int maxConnections = 0) {
        // Ends the old server before the new one is built on the same data directory.
        Server.reset();
        Server.emplace(ServerOptions{.DataDirectory = Folder.Path(),
                                     .ThreadCount = 2,
                                     .MaxConnections = maxConnections,
                                     .ChannelHoldSeconds = holdSeconds});
        // The same anonymous id is used at each start. Session and Player are overwritten, so a
        // test must read them after its call to Start.
        const Json logIn = Json::Object({{"anonymousId", std::string(32, 'a')}, {"mayCreate", true}});
        const Json reply = Post("authentication/anonymous", "", logIn.ToString())["data"];
        Session = reply["sessionId"].AsString();
        Player = reply["profileId"].AsString();
    }

    // Returns the whole reply, with status and reason_code beside data. When no HTTP answer
    // arrives the result is a default Json.
    Json Post(const std::string& operation, const std::string& session, const std::string& body) const {
        const auto result =
            httplib::Client(Server->GetUrl())
                .Post("/backend/" + operation, {{"Authorization", "Bearer " + session}}, body, "application/json");
        return result ? Json::Parse(result->body) : Json();
    }

    Json Poll(const std::string& body) const { return Post("realtime/poll", Session, body); }

    std::future<Json> PollLater(std::int64_t cursor) const {
        // The request blocks until the server answers, so it runs on a thread of its own while the
        // test sends the event.
        auto reply = std::async(std::launch::async,
                                [this, cursor] { return Poll(Json::Object({{"after", cursor}}).ToString())["data"]; });
        WaitForHeld(Server->CountHeldPolls() + 1);
        return reply;
    }

    // Looks every 10 ms, up to 500 times, so it gives up after about 5 seconds. The final check is
    // for the exact count, so a surplus fails as well. ASSERT_EQ returns from this helper and not
    // from the test that called it.
    void WaitForHeld(size_t count) const {
        for (int tries = 0; Server->CountHeldPolls() < count && tries < 500; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(Server->CountHeldPolls(), count);
    }

    // The player sends to itself, so one session is enough both to poll and to send.
    void Send(const std::string& text) const {
        const Json data = Json::Object({{"to", Player}, {"text", text}});
        Post("script/run", Session,
             Json::Object({{"scriptName", "test/send_event_to"}, {"scriptData", data}}).ToString());
    }

    // Searches from the end, because the scheme of the URL has a colon of its own before the one
    // that precedes the port.
    int GetPort() const { return std::stoi(Server->GetUrl().substr(Server->GetUrl().rfind(':') + 1)); }

    Testing::TemporaryFolder Folder;
    // Optional so that Start can end one server and build the next. It stands below Folder so that
    // the server is gone before its directory is.
    std::optional<LocalServer> Server;
    std::string Session;
    std::string Player;
};

TEST_F(EventChannelTest, AHeldPollIsAnsweredByTheNextEventOrAtTheEndOfTheHoldWithItsCursor) {
    Send("before");
    // A poll without a cursor returns at once with the present position. The event sent before it
    // is not delivered, which is why the list is empty.
    const Json start = Poll("{}")["data"];
    EXPECT_EQ(start["events"].Size(), 0);
    // The server tells the client how long it holds a poll: here the one second that the
    // constructor passed to Start.
    EXPECT_EQ(start["waitSeconds"].AsInt(), 1);

    std::future<Json> woken = PollLater(start["cursor"].AsInt64());
    Send("hello");
    const Json delivered = woken.get();
    EXPECT_EQ(delivered["events"].ToString(), R"([{"service":"chat","operation":"INCOMING","data":"hello"}])");
    EXPECT_GT(delivered["cursor"].AsInt64(), start["cursor"].AsInt64());

    // Nothing is sent this time, so the poll lasts the full second and ends with the cursor it
    // came with. The client can poll again from there without losing or repeating an event.
    const Json ended = PollLater(delivered["cursor"].AsInt64()).get();
    EXPECT_EQ(ended["events"].Size(), 0);
    EXPECT_EQ(ended["cursor"], delivered["cursor"]);
    EXPECT_EQ(Server->CountHeldPolls(), 0);
}

TEST_F(EventChannelTest, BadSessionsBodiesAndCursorsAreAnsweredAndNeverWaitForEver) {
    // Leaves one event in the channel, so that a cursor from before it has something to return.
    Send("kept");
    const std::int64_t latest = Poll("{}")["data"]["cursor"].AsInt64();
    // The bad sessions are refused with 403 whatever the body holds. The last body is 3 << 20, or
    // 3,145,728, characters long and is refused for its size with 413.
    const std::tuple<std::string, std::string, int, int> refusals[] = {
        {"", "{after: 1}", 403, 40303},
        {"not a session", "{}", 403, 40303},
        {Session, "not json", 400, 40001},
        {Session, std::string(3 << 20, '1'), 413, 40001},
    };
    for (const auto& [session, body, status, reason] : refusals) {
        const Json reply = Post("realtime/poll", session, body);
        EXPECT_EQ(reply["status"].AsInt(), status) << body.substr(0, 40);
        EXPECT_EQ(reply["reason_code"].AsInt(), reason) << body.substr(0, 40);
    }
    // A cursor from past the last event, as from a database that was replaced, goes on from where the channel stands.
    const std::tuple<std::string, std::int64_t, size_t> cursors[] = {
        {"{after: 'one'}", latest, 0},
        {"{after: 1e300}", latest, 0},
        {"{after: 9223372036854775807}", latest, 0},
        {"{after: -5}", latest, 1},
    };
    for (const auto& [body, cursor, count] : cursors) {
        const Json reply = Poll(body);
        EXPECT_EQ(reply["data"]["cursor"].AsInt64(), cursor) << body;
        EXPECT_EQ(reply["data"]["events"].Size(), count) << body;
    }
}

TEST_F(EventChannelTest, AFloodOfIdleHalfSentAndHeldConnectionsStarvesNoCall) {
    // A hold of 25 seconds, in place of one, keeps the flood's polls waiting while the calls below
    // are made.
    Start(25);
    const std::string poll = Json::Object({{"after", Poll("{}")["data"]["cursor"]}}).ToString();
    // Written out by hand because RawConnection speaks plain bytes. Content-Length must match the
    // body exactly, or the server would wait for more or stop short.
    const std::string heldPoll = "POST /backend/realtime/poll HTTP/1.1\r\nAuthorization: Bearer " + Session +
                                 "\r\nContent-Length: " + std::to_string(poll.size()) + "\r\n\r\n" + poll;
    // In order: connections that say nothing, requests that announce 100 bytes and send one,
    // headers of 100,000 characters that never end, and complete polls. Together they make 320
    // connections.
    const std::pair<std::string, int> floods[] = {
        {"", 150},
        {"POST /backend/realtime/poll HTTP/1.1\r\nContent-Length: 100\r\n\r\n{", 50},
        {"GET /content/x HTTP/1.1\r\nX-Padding: " + std::string(100'000, 'x'), 20},
        {heldPoll, 100},
    };
    std::vector<RawConnection> connections;
    for (const auto& [text, count] : floods) {
        for (int index = 0; index < count; ++index) {
            connections.emplace_back(GetPort(), text);
        }
    }
    // Of the four kinds just the 100 complete polls can be held; the others never finish a
    // request.
    WaitForHeld(100);
    // Two workers serve the calls; the held polls take none of them.
    EXPECT_EQ(Post("entity/list", Session, "{entityType: 'save'}")["status"].AsInt(), 200);
    std::future<Json> woken = PollLater(Poll("{}")["data"]["cursor"].AsInt64());
    Send("through");
    EXPECT_EQ(woken.get()["events"].Size(), 1);
}

TEST_F(EventChannelTest, AHeldPollIsLetGoWhenItsClientLeavesAndTheOthersStayHeld) {
    Start(25);
    const std::string poll = Json::Object({{"after", Poll("{}")["data"]["cursor"]}}).ToString();
    const std::string heldPoll = "POST /backend/realtime/poll HTTP/1.1\r\nAuthorization: Bearer " + Session +
                                 "\r\nContent-Length: " + std::to_string(poll.size()) + "\r\n\r\n" + poll;
    // Optional so that reset can close this socket in the middle of the test, while the other one
    // stays open to its end.
    std::optional<RawConnection> leaving(std::in_place, GetPort(), heldPoll);
    const RawConnection staying(GetPort(), heldPoll);
    WaitForHeld(2);
    leaving.reset();
    // Waits at most about 5 seconds (500 times 10 ms) of the 25 second hold, so a count that falls
    // in this time is due to the closed connection and not to an expired poll.
    for (int tries = 0; Server->CountHeldPolls() > 1 && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Long before the hold ends.
    EXPECT_EQ(Server->CountHeldPolls(), 1);
    std::future<Json> woken = PollLater(Poll("{}")["data"]["cursor"].AsInt64());
    Send("after");
    EXPECT_EQ(woken.get()["events"].Size(), 1);
}

TEST_F(EventChannelTest, ACallPastTheMostConnectionsWaitsUntilOneCloses) {
    // Three connections at most, and a hold long enough not to matter here.
    Start(25, 3);
    std::vector<RawConnection> idle;
    for (int index = 0; index < 3; ++index) {
        idle.emplace_back(GetPort(), "");
    }
    // Gives the server time to accept the three idle connections, so that they fill the limit
    // before the call arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto call = std::async(std::launch::async, [this] { return Post("entity/list", Session, "{entityType: 'save'}"); });
    // A call that was refused would have returned by now. A timeout shows that it is still waiting
    // for its turn.
    EXPECT_EQ(call.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    // Destroying the last element closes its socket, which frees the one place the call needs.
    idle.pop_back();
    ASSERT_EQ(call.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(call.get()["status"].AsInt(), 200);
}

/// On PostgreSQL, two servers in the test's process stand for two processes: the polls are held by the one, and the
/// call that sends goes to the other. The test's own scripts are not in the server program.
class EventChannelEngineTest : public testing::TestWithParam<Testing::ServerSetup> {
protected:
    // On SQLite there is no second server, and Holding both holds the polls and takes the sends.
    // On PostgreSQL both servers get the same Options and so the same new database.
    EventChannelEngineTest()
        : Options{.DataDirectory = Folder.Path(),
                  .Database = IsShared ? Testing::PostgresCluster::Get().NewDatabase() : "",
                  // Long enough that the crowd's first polls are still held when its last player has logged in on a
                  // busy machine, and still under the client's wait.
                  .ChannelHoldSeconds = 50},
          Holding(Options),
          Other(IsShared ? std::optional<LocalServer>(std::in_place, Options) : std::nullopt),
          SendingUrl(IsShared ? Other->GetUrl() : Holding.GetUrl()) {}

    // Returns just the data part of the reply, unlike Post in the other fixture, so a refused call
    // shows up as missing fields and not as a status.
    static Json Post(const std::string& url, const std::string& operation, const std::string& session,
                     const Json& arguments) {
        httplib::Client client(url);
        // A poll is held for up to the server's hold, and the crowd's first polls wait while the rest log in.
        client.set_read_timeout(std::chrono::seconds(60));
        const auto result = client.Post("/backend/" + operation, {{"Authorization", "Bearer " + session}},
                                        arguments.ToString(), "application/json");
        return result ? Json::Parse(result->body)["data"] : Json();
    }

    /// The player's log-in, and a poll that the holding server holds until it answers with the events.
    std::pair<Json, std::future<Json>> LogInAndPoll(int number) const {
        // The number is padded to 32 digits, so 7 becomes 31 zeros and a 7, and each number logs
        // in a different player.
        Json logIn = Post(SendingUrl, "authentication/anonymous", "",
                          Json::Object({{"anonymousId", fmt::format("{:032}", number)}, {"mayCreate", true}}));
        const std::string session = logIn["sessionId"].AsString();
        const Json cursor = Post(Holding.GetUrl(), "realtime/poll", session, Json::Object())["cursor"];
        // Session and cursor are captured by value, because the request outlives this function's
        // locals.
        auto events = std::async(std::launch::async, [this, session, cursor] {
            return Post(Holding.GetUrl(), "realtime/poll", session, Json::Object({{"after", cursor}}))["events"];
        });
        return {std::move(logIn), std::move(events)};
    }

    // Allows 3000 tries, about 30 seconds, since a crowd of polls takes longer to arrive than a
    // single one.
    void WaitForHeld(size_t count) const {
        for (int tries = 0; Holding.CountHeldPolls() < count && tries < 3000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(Holding.CountHeldPolls(), count);
    }

    // The members below are initialised in the order they are declared, and later ones read
    // earlier ones: Options needs IsShared and Folder, the servers need Options, and SendingUrl
    // needs the servers. Moving one up would make it read a member that is not built yet.
    const bool IsShared = GetParam() == Testing::ServerSetup::Postgres;
    const Testing::TemporaryFolder Folder;
    const ServerOptions Options;
    const LocalServer Holding;
    const std::optional<LocalServer> Other;
    const std::string SendingUrl;
};

TEST_P(EventChannelEngineTest, AHeldPollIsWokenByAnEventSentThroughAnotherServer) {
    auto [logIn, woken] = LogInAndPoll(0);
    // Makes sure the event has to wake a waiting request. Sent earlier, it could be found by the
    // poll on arrival and the test would prove less.
    WaitForHeld(1);
    const Json data = Json::Object({{"to", logIn["profileId"]}, {"text", "across"}});
    Post(SendingUrl, "script/run", logIn["sessionId"].AsString(),
         Json::Object({{"scriptName", "test/send_event_to"}, {"scriptData", data}}));
    EXPECT_EQ(woken.get().ToString(), R"([{"service":"chat","operation":"INCOMING","data":"across"}])");
}

TEST_P(EventChannelEngineTest, AnEventSentBetweenAnAnswerAndTheNextPollAnswersThatPoll) {
    const Json logIn = Post(SendingUrl, "authentication/anonymous", "",
                            Json::Object({{"anonymousId", std::string(32, 'b')}, {"mayCreate", true}}));
    const std::string session = logIn["sessionId"].AsString();
    const auto send = [&](const std::string& text) {
        const Json data = Json::Object({{"to", logIn["profileId"]}, {"text", text}});
        Post(SendingUrl, "script/run", session,
             Json::Object({{"scriptName", "test/send_event_to"}, {"scriptData", data}}));
    };
    const auto poll = [&](const Json& cursor) {
        return Post(Holding.GetUrl(), "realtime/poll", session, Json::Object({{"after", cursor}}));
    };
    const Json start = Post(Holding.GetUrl(), "realtime/poll", session, Json::Object());
    // std::async copies the lambda and the cursor, but the lambda refers to session and logIn,
    // which live until the test ends.
    auto first = std::async(std::launch::async, poll, start["cursor"]);
    WaitForHeld(1);
    send("first");
    const Json answer = first.get();
    EXPECT_EQ(answer["events"].Size(), 1);
    // Neither held nor read when it is sent: the next poll must not take the last answer's read for its own.
    send("between");
    // The poll continues from the first answer's cursor, so it must return "between" without
    // waiting for another event and must not return "first" again.
    EXPECT_EQ(poll(answer["cursor"])["events"].ToString(),
              R"([{"service":"chat","operation":"INCOMING","data":"between"}])");
}

// More players than one notification of PostgreSQL can name, read together when they wake.
TEST_P(EventChannelEngineTest, OneCallToACrowdOfHeldPollsAnswersEachOnceWithItsOwnEvent) {
    // PostgreSQL by default limits a notification's payload to less than 8000 bytes. Shared among
    // 250 players, that leaves under 32 bytes for each.
    constexpr int Crowd = 250;
    std::vector<std::future<Json>> polls;
    Json players = Json::Array();
    std::string session;
    for (int number = 0; number < Crowd; ++number) {
        auto [logIn, events] = LogInAndPoll(number);
        players.Add(logIn["profileId"]);
        // Overwritten on each round: the last player to log in sends to the whole crowd, itself
        // included.
        session = logIn["sessionId"].AsString();
        polls.push_back(std::move(events));
    }
    // All 250 must be held before the one send, so that a single call has to wake them together.
    WaitForHeld(Crowd);
    const Json data = Json::Object({{"to", players}, {"text", "everyone"}});
    Post(SendingUrl, "script/run", session,
         Json::Object({{"scriptName", "test/send_event_to_all"}, {"scriptData", data}}));
    for (std::future<Json>& poll : polls) {
        // The exact text also shows that no poll receives a second event, such as one meant for
        // another player.
        EXPECT_EQ(poll.get().ToString(), R"([{"service":"chat","operation":"INCOMING","data":"everyone"}])");
    }
    EXPECT_EQ(Holding.CountHeldPolls(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, EventChannelEngineTest,
                         testing::Values(Testing::ServerSetup::Sqlite, Testing::ServerSetup::Postgres),
                         [](const auto& setup) { return Testing::NameOf(setup.param); });

using EventChannelSharedTest = EventChannelEngineTest;

/// Ends the connections that listen for the database's notifications, as a restart of the database would.
void EndListeningConnections(const std::string& url) {
    // The deleter closes the connection when the function returns, whatever the query did.
    const std::unique_ptr<PGconn, void (*)(PGconn*)> connection(PQconnectdb(url.c_str()), PQfinish);
    // The query column of pg_stat_activity shows a connection's last statement, so one that idles
    // after LISTEN still matches. The other conditions spare the databases of other tests and this
    // connection itself, whose own text would not start with LISTEN anyway.
    PQclear(PQexec(connection.get(), R"(
        SELECT pg_terminate_backend(pid) FROM pg_stat_activity
        WHERE datname = current_database() AND query LIKE 'LISTEN%' AND pid <> pg_backend_pid())"));
}

TEST_P(EventChannelSharedTest, AnEventSentWhileTheHoldingServerCannotListenReachesItsHeldPoll) {
    auto [logIn, woken] = LogInAndPoll(0);
    WaitForHeld(1);
    // Ends the database connection that listens, not the client's HTTP request, so the poll stays
    // held meanwhile.
    EndListeningConnections(Options.Database);
    // Sent before the holding server listens again, so that its notification reaches nobody.
    const Json data = Json::Object({{"to", logIn["profileId"]}, {"text", "unheard"}});
    Post(SendingUrl, "script/run", logIn["sessionId"].AsString(),
         Json::Object({{"scriptName", "test/send_event_to"}, {"scriptData", data}}));
    // Before the hold ends, which would answer with no event.
    ASSERT_EQ(woken.wait_for(std::chrono::seconds(15)), std::future_status::ready);
    EXPECT_EQ(woken.get().ToString(), R"([{"service":"chat","operation":"INCOMING","data":"unheard"}])");
}

// The alias gives these tests a suite name of their own, so they run on PostgreSQL alone. On
// SQLite there is no second server and no listening connection to end.
INSTANTIATE_TEST_SUITE_P(Engines, EventChannelSharedTest, testing::Values(Testing::ServerSetup::Postgres),
                         [](const auto& setup) { return Testing::NameOf(setup.param); });

}  // namespace
}  // namespace Server
