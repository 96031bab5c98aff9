#include "services/backend/realtime_channel.h"

#include "engine/net/http.h"
#include "server/backend/operation.h"
#include "server/local_server.h"
#include "server/services/realtime.h"
#include "services/backend/http_backend_client.h"
#include "tests/support/engine_test.h"

namespace Services {
namespace {

using Engine::Json;

const Server::Script chatTo("test/chat_to", [](const Server::Call& call) {
    Server::PushEvent(call, call.RequireName("to"), "chat", "INCOMING", call.RequireName("text"));
    return Json::Object();
});

/// A player's game, which enables the channel at once and again whenever it is lost, as the game does. The first
/// poll may be refused, when it overtakes the log-in.
struct Player {
    explicit Player(char name) {
        Client.SetStoredAnonymousId(std::string(32, name));
        Client.AuthenticateAnonymous(
            {&Client,
             [this](const std::string& reply) { ProfileId = Json::Parse(reply)["data"]["profileId"].AsString(); },
             [](const BackendFailure&) {}});
        Client.AddRealtimeListener(&Client, "chat", [this](const std::string& event) {
            Heard.push_back(Json::Parse(event)["data"].AsString());
        });
        Connect();
    }

    void Connect() {
        Client.EnableRealtime({&Client, [](const std::string&) {},
                               [this](const BackendFailure& failure) {
                                   Losses.push_back(failure.ReasonCode);
                                   Connect();
                               }});
    }

    void ChatTo(const Player& other, const std::string& text) {
        const Json data = Json::Object({{"to", other.ProfileId}, {"text", text}});
        Client.RunScript("test/chat_to", data, {&Client, [](const std::string&) {}, [](const BackendFailure&) {}});
    }

    HttpBackendClient Client{{.Url = "http://game.local/backend", .TimeoutSeconds = 5}};
    /// The stored one is shared by the players of one process.
    std::string ProfileId;
    std::vector<std::string> Heard;
    std::vector<int> Losses;
};

/// The server runs outside the engine's stepping, as a hosted one does, so that it may hold the polls.
class RealtimeChannelTest : public Testing::EngineTest {
protected:
    RealtimeChannelTest() {
        Start(0);
        First.emplace('a');
        Second.emplace('b');
    }

    void Start(int port) {
        Server.reset();
        Server.emplace(Server::ServerOptions{.Port = port, .DataDirectory = DataFolder.Path() / "server"});
        Engine::Http::SetAlias("http://game.local", {.Target = Server->GetUrl()});
    }

    int GetPort() const { return std::stoi(Server->GetUrl().substr(Server->GetUrl().rfind(':') + 1)); }

    /// Both connected, with their polls held.
    void ConnectBoth() {
        ASSERT_TRUE(StepUntil([&] {
            return Server->CountHeldPolls() == 2 && First->Client.GetRealtimeStatus() == RealtimeStatus::Connected &&
                   Second->Client.GetRealtimeStatus() == RealtimeStatus::Connected;
        }));
    }

    std::optional<Server::LocalServer> Server;
    std::optional<Player> First;
    std::optional<Player> Second;
};

TEST_F(RealtimeChannelTest, AnEventReachesTheOtherPlayerOnItsHeldPollOnce) {
    ConnectBoth();
    First->ChatTo(*Second, "hello");
    ASSERT_TRUE(StepUntil([&] { return !Second->Heard.empty(); }));
    StepSeconds(1.5);
    EXPECT_THAT(Second->Heard, testing::ElementsAre("hello"));
    EXPECT_THAT(First->Heard, testing::IsEmpty());
    EXPECT_EQ(Server->CountHeldPolls(), 2);
}

TEST_F(RealtimeChannelTest, AfterTheServerRestartsThePlayerGetsWhatWasSentMeanwhileAndNothingTwice) {
    ConnectBoth();
    First->ChatTo(*Second, "one");
    ASSERT_TRUE(StepUntil([&] { return Second->Heard.size() == 1; }));

    const int port = GetPort();
    Server.reset();
    Second->Losses.clear();
    ASSERT_TRUE(StepUntil([&] { return !Second->Losses.empty(); }));
    EXPECT_EQ(Second->Losses.at(0), BackendReason::NoConnection);
    Start(port);
    // Sent before the second player's channel is back, as it waits out its failure.
    First->ChatTo(*Second, "two");
    First->ChatTo(*Second, "three");
    ASSERT_TRUE(StepUntil([&] { return Second->Heard.size() >= 3; }));
    First->ChatTo(*Second, "four");
    ASSERT_TRUE(StepUntil([&] { return Second->Heard.size() >= 4; }));
    StepSeconds(1.5);
    EXPECT_THAT(Second->Heard, testing::ElementsAre("one", "two", "three", "four"));
}

}  // namespace
}  // namespace Services
