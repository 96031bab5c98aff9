#include "services/backend/http_backend_client.h"

#include <atomic>

#include "engine/net/http.h"
#include "server/backend/operation.h"
#include "server/local_server.h"
#include "server/services/realtime.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Services {
namespace {

using Engine::Json;

// Pushes the event to the profile that runs the script, so one client can both cause an event and
// hear it.
const Server::Script echoEvent("test/echo_event", [](const Server::Call& call) {
    Server::PushEvent(call, call.ProfileId, call.RequireName("service"), "INCOMING", 7);
    return Json::Object();
});

class BackendClientTest : public Testing::EngineTest {
protected:
    BackendClientTest() { StartRun(); }

    void StartRun() {
        Client.reset();
        Restart();
        Engine::Http::SetAlias("http://game.local", {.Target = _server.GetUrl(), .IsEmbedded = true});
        Client.emplace(BackendSettings{.Url = "http://game.local/backend", .TimeoutSeconds = 5});
    }

    BackendCallbacks Record() {
        return {this, [this](const std::string& reply) { Replies.push_back(Json::Parse(reply).Get("data")); },
                [this](const BackendFailure& failure) { Reasons.push_back(failure.ReasonCode); }};
    }

    // The server's time in milliseconds, atomic because server threads may read it while a test
    // moves it on. It stands above _server so that it exists before the Clock that reads it.
    std::atomic<std::int64_t> Now = 1'800'000'000'000;
    std::optional<HttpBackendClient> Client;
    std::vector<Json> Replies;
    std::vector<int> Reasons;

private:
    Server::LocalServer _server{{.DataDirectory = DataFolder.Path() / "server",
                                 .ThreadCount = 2,
                                 .ChannelHoldSeconds = 0,
                                 .Clock = [this] { return Now.load(); },
                                 .Seed = 1}};
};

TEST_F(BackendClientTest, TheNextRunFindsItsProfileAndItsSave) {
    Client->AuthenticateAnonymous(Record());
    Client->CreateEntity("save_data", Json::Object({{"level", 1}}), Json::Object({{"other", 1}}), Record());
    Client->ProcessStatistics(Json::Object({{"level", "SET#4"}, {"helpCount", "INC#1"}}), Record());
    EXPECT_TRUE(Replies.empty());
    Step(3);
    Client->UpdateEntity(Replies.at(1)["entityId"].AsString(), "save_data", Json::Object({{"level", 4}}), -1, Record());
    Step();

    StartRun();
    Client->AuthenticateAnonymous(Record());
    Client->ListEntities("save_data", Record());
    Client->RunScript("service_time", {}, Record());
    Step(3);
    // Replies keeps growing across runs: 0 to 3 are the first run's log-in, creation, statistics
    // and update, 4 to 6 the second run's log-in, list and script.
    EXPECT_EQ(Replies.at(4)["profileId"].AsString(), Replies.at(0)["profileId"].AsString());
    EXPECT_EQ(Replies.at(4)["statistics"]["level"].AsInt(), 4);
    EXPECT_EQ(Replies.at(5)["entities"].Items().at(0)["data"]["level"].AsInt(), 4);
    EXPECT_EQ(Replies.at(6).ToString(), R"({"response":{"data":"1800000000000"},"success":true})");
}

TEST_F(BackendClientTest, AnExpiredSessionIsDroppedAndOnlyAKnownIdentityReconnects) {
    Client->AuthenticateAnonymous(Record());
    Step();
    // Two days, 172,800,000 ms, outlast the session, so the next call fails and the client drops
    // it. Reconnect then succeeds through the stored identity and adds no reason.
    Now += 2 * 86'400'000;
    Client->ListEntities("save_data", Record());
    Step();
    EXPECT_FALSE(Client->IsAuthenticated());
    Client->Reconnect(Record());
    Step();
    EXPECT_TRUE(Client->IsAuthenticated());
    Client->SetStoredAnonymousId("-1");
    Client->Reconnect(Record());
    Step();
    EXPECT_THAT(Reasons, testing::ElementsAre(BackendReason::PlayerSessionExpired, BackendReason::UnknownIdentity));
}

TEST_F(BackendClientTest, AnInstallationThatLogsInToAnotherProfileByItsIdentityStaysThere) {
    Client->AuthenticateAnonymous(Record());
    Client->Call("identity/attach", Json::Object({{"authType", "Facebook"}, {"externalId", "fb-1"}, {"token", "t"}}),
                 Record());
    Step(2);
    const std::string owner = Client->GetStoredProfileId();
    // As when the player takes the save of the profile that holds the identity: this installation leaves its own.
    Client->SetStoredAnonymousId("-1");
    Client->AuthenticateExternal("Facebook", "fb-1", "t", Record());
    Step();
    Client->Reconnect(Record());
    Step();

    StartRun();
    Client->AuthenticateAnonymous(Record());
    Step();
    EXPECT_THAT(Reasons, testing::IsEmpty());
    ASSERT_EQ(Replies.size(), 5);
    // Replies 0 and 1 are the first log-in and the attach; 2, 3 and 4 are the external log-in, the
    // reconnect and the next run's log-in.
    for (const size_t logIn : {2, 3, 4}) {
        EXPECT_EQ(Replies[logIn]["profileId"].AsString(), owner) << logIn;
    }
}

TEST_F(BackendClientTest, ABrokenOrAbsentServerFailsEveryCall) {
    Testing::TestWebServer rubbish;
    rubbish.Routes.Post(".*", [](const httplib::Request&, httplib::Response& response) { response.body = "<html>"; });
    // The first target answers with a body that is not JSON, the empty one leads to no server. Two
    // calls against each give two UnreadableReply, then two NoConnection.
    for (const std::string& target : {rubbish.Start(), std::string()}) {
        Engine::Http::SetAlias("http://game.local", {.Target = target, .IsEmbedded = true});
        Client->AuthenticateAnonymous(Record());
        Client->ListEntities("save_data", Record());
        Step(2);
    }
    using namespace BackendReason;
    EXPECT_THAT(Reasons, testing::ElementsAre(UnreadableReply, UnreadableReply, NoConnection, NoConnection));
}

TEST_F(BackendClientTest, TheRealtimeChannelDeliversEachEventOnceAndReportsItsLoss) {
    std::string heard;
    Client->AddRealtimeListener(this, "chat", [&](const std::string& event) { heard += event; });
    Client->AuthenticateAnonymous(Record());
    Client->EnableRealtime(Record());
    Step(2);
    EXPECT_EQ(Client->GetRealtimeStatus(), RealtimeStatus::Connected);
    // Both services get an event but only chat has a listener. As heard is appended to, a second
    // delivery would show as repeated text.
    for (const char* service : {"chat", "messaging"}) {
        Client->RunScript("test/echo_event", Json::Object({{"service", service}}), Record());
    }
    StepSeconds(3);
    EXPECT_EQ(heard, R"({"service":"chat","operation":"INCOMING","data":7})");

    // An alias with no target cuts the server off. The five seconds leave the channel time to
    // notice, and the single reason shows that the loss is reported once.
    Engine::Http::SetAlias("http://game.local", {});
    StepSeconds(5);
    EXPECT_THAT(Reasons, testing::ElementsAre(BackendReason::NoConnection));
    EXPECT_EQ(Client->GetRealtimeStatus(), RealtimeStatus::Disconnected);
}

}  // namespace
}  // namespace Services
