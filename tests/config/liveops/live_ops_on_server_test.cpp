/*
 * Runs the HTTP live-ops client against a local backend that serves the shipped live-ops files,
 * from start and log-in to profile saving, refresh and loss of the server. The fixture's
 * constructor fills the server and makes a player; a test then calls StartClient before LogIn or
 * LoadProfile, since both go through the client made there. The client's events gather as text in
 * Events and its start and refresh answers in Ready. The last test also posts to the service
 * directly, to check the status of calls that have to be refused.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "services/liveops/http_live_ops_client.h"
#include "tests/backend/local_backend.h"
#include "tests/support/engine_test.h"

namespace Services {
namespace {

using Engine::Json;
using testing::Contains;
using testing::ElementsAre;

constexpr std::string_view GameId = "00000000-0000-0000-0000-000000000000";
constexpr std::string_view PublicKey = "000000000000000000000000000000";
constexpr std::string_view Password = "valley-ledger-2026";

/// Hears the client as the game's adapter does.
class HeardEvents final : public ILiveOpsEvents {
public:
    void OnSystemProfileConflictAppeared() override { Heard.push_back("conflict"); }
    void OnNewOfferActivated(const LiveOpsOffer& offer) override { Heard.push_back("offer " + offer.Name); }
    // Offer groups, purchases and failed purchases leave no entry, so the exact lists expected
    // from Heard say nothing about them.
    void OnNewOfferGroupActivated(const LiveOpsOfferGroup&) override {}
    void OnOfferDeactivated(const LiveOpsOffer& offer, bool) override { Heard.push_back("offer ended " + offer.Name); }
    void OnOfferGroupDeactivated(const LiveOpsOfferGroup&, bool) override {}
    void OnNewEventActivated(const LiveOpsEvent& event) override { Heard.push_back("event " + event.Name); }
    void OnEventDeactivated(const LiveOpsEvent& event) override { Heard.push_back("event ended " + event.Name); }
    void OnOfferPurchased(const LiveOpsOffer&) override {}
    void OnOfferGroupPurchased(const LiveOpsOfferGroup&, const LiveOpsStoreItem&) override {}
    void OnOfferFailedToPurchase(const LiveOpsOffer&, std::string_view) override {}
    void OnStoreItemFailedToPurchase(const LiveOpsStoreItem&, std::string_view) override {}
    void OnSegmentUpdated(const LiveOpsSegment& segment) override {
        Heard.push_back("segment " + segment.Name + (segment.IsIn ? " in" : " out"));
    }
    void OnSmartObjectsInitialized() override { Heard.push_back("ready"); }
    void OnAbTestStarted(const LiveOpsAbTest& test) override { Heard.push_back("test " + test.Name); }
    void OnAbTestEnded(const LiveOpsAbTest& test) override { Heard.push_back("test ended " + test.Name); }

    // Entries stay in order of arrival and outlive a client, so a test clears them before it
    // checks what a later step causes.
    std::vector<std::string> Heard;
};

/// The live-ops service of a local server with the shipped data, and a player whom its backend knows.
class LiveOpsOnServerTest : public Testing::EngineTest {
protected:
    // The content has to be in place before a client starts. The first log-in may create the
    // profile and yields the backend session; the second, with the same anonymous id, yields the
    // profile id that the live-ops log-in takes as its name.
    LiveOpsOnServerTest() {
        for (const char* file :
             {"game.json", "ads.json", "events.json", "offers.json", "segments.json", "ab_tests.json"}) {
            Server.PutShippedContent(std::string("liveops/") + file);
        }
        Session = Server
                      .Post("authentication/anonymous", "",
                            Json::Object({{"anonymousId", std::string(40, 'a')}, {"mayCreate", true}}))["sessionId"]
                      .AsString();
        UserId = Server
                     .Post("authentication/anonymous", "",
                           Json::Object({{"anonymousId", std::string(40, 'a')}}))["profileId"]
                     .AsString();
    }

    /// A client of a new run on the same device.
    HttpLiveOpsClient& StartClient(double refreshSeconds = 0) {
        // emplace destroys an earlier client before it builds the new one on the same folder, so
        // what carries over between runs is what the old client left on disk. Ready starts empty
        // again, while Events keeps what it has heard.
        Client.emplace(DataFolder.Path() / "liveops", "http://brassvale.local/content/liveops/images/");
        Client->SetEventsReceiver(&Events);
        Ready.clear();
        Client->Init({.ApiUrl = "http://brassvale.local/backend/liveops",
                      .GameId = std::string(GameId),
                      .PublicKey = std::string(PublicKey),
                      .OnReady = [this](const InitializedResponseData& response) { Ready.push_back(response); },
                      .RefreshSeconds = refreshSeconds});
        // Lets the answer to Init arrive, so that callers can look at Ready and the documents at
        // once.
        Step(2);
        return *Client;
    }

    // The callback writes to a local variable, so the answer has to come within the three steps.
    // An answer that never comes shows as the default one.
    LiveOpsAuthAnswer LogIn(std::string_view password) {
        LiveOpsAuthAnswer answer;
        Client->AuthWithName(UserId, password, [&](const LiveOpsAuthAnswer& heard) { answer = heard; });
        Step(3);
        return answer;
    }

    // Hands out the profile that the client itself passes to the callback, not a copy, so a test
    // edits it in place and then calls SaveProfile. The callback has to run within the two steps,
    // because the pointer is dereferenced afterwards.
    Json& LoadProfile() {
        Json* loaded = nullptr;
        Client->LoadProfile(this, [&](Json& profile) { loaded = &profile; });
        Step(2);
        return *loaded;
    }

    /// The reply's status: 200 for an answer, the refusal's otherwise.
    int StatusOf(const std::string& operation, const std::string& session, Json arguments) {
        // Adds the right game keys to its own copy of the arguments, so a refusal comes from what
        // the case gets wrong and the table of cases stays as it was.
        arguments["gameId"] = std::string(GameId);
        arguments["publicKey"] = std::string(PublicKey);
        const Json reply = Server.Post("liveops/" + operation, session, arguments);
        return reply.Contains("status") ? reply["status"].AsInt() : 200;
    }

    Testing::LocalBackend Server{DataFolder.Path()};
    std::string Session;
    std::string UserId;
    HeardEvents Events;
    std::vector<InitializedResponseData> Ready;
    // Declared last and so destroyed first: the client holds a pointer to Events and a callback
    // that writes to Ready.
    std::optional<HttpLiveOpsClient> Client;
};

TEST_F(LiveOpsOnServerTest, TheClientStartsLogsInAndKeepsTheProfileWithTheService) {
    HttpLiveOpsClient& client = StartClient();
    ASSERT_THAT(Ready, ElementsAre(testing::Field(&InitializedResponseData::Success, true)));
    EXPECT_EQ(client.GetDocuments("RateWindows")[0]["MinLevelToShow"].AsInt(), 10);
    EXPECT_EQ(client.GetDocuments("AdConfigs")[0]["Description"].AsString(), "default");

    // The wrong password comes first, to show that a refused log-in leaves the client logged out
    // and does not stop the next one.
    EXPECT_FALSE(LogIn("not-the-password").Success);
    EXPECT_FALSE(client.IsAuthenticated());
    const LiveOpsAuthAnswer answer = LogIn(Password);
    ASSERT_TRUE(answer.Success);
    EXPECT_EQ(answer.UserId, UserId);
    EXPECT_THAT(Events.Heard, Contains("event promo_cog_harbour"));
    EXPECT_THAT(Events.Heard, Contains("offer Workshop week"));
    EXPECT_THAT(Events.Heard, Contains("segment Newcomers in"));
    EXPECT_THAT(Events.Heard, Contains("test PromoReward"));
    EXPECT_THAT(Events.Heard, Contains("ready"));

    // The level goes up with the save. The first log-in heard the player enter Newcomers; after
    // level 12 is stored, the next one has to report Regulars.
    client.SetGeneralInfoLevel(12);
    LoadProfile()["playerInfo"] = Json::Object({{"economy", "E5"}});
    client.SaveProfile();
    Step(3);

    // Another device of the player: the profile comes from the service, and the level moved the player's segments.
    std::filesystem::remove_all(DataFolder.Path() / "liveops");
    // Without this, entries of the first run could satisfy the segment check below.
    Events.Heard.clear();
    StartClient();
    ASSERT_TRUE(LogIn(Password).Success);
    EXPECT_EQ(LoadProfile()["playerInfo"]["economy"].AsString(), "E5");
    EXPECT_THAT(Events.Heard, Contains("segment Regulars in"));
}

TEST_F(LiveOpsOnServerTest, AnEditOfTheServersFilesReachesTheRunningGameAtItsNextRefresh) {
    // The other tests leave the refresh time at 0; here the client asks again every half second.
    HttpLiveOpsClient& client = StartClient(0.5);
    ASSERT_TRUE(LogIn(Password).Success);
    Events.Heard.clear();

    Json game = Json::Parse(R"({"RateWindows": [{"IsShowEnabled": false, "MinLevelToShow": 30}]})");
    Server.PutContent("liveops/game.json", game.ToString());
    Server.PutContent("liveops/events.json", R"({"Events": []})");
    // No step has run since the edit, so the client still answers from what it loaded at the
    // start.
    EXPECT_EQ(client.GetDocuments("RateWindows")[0]["MinLevelToShow"].AsInt(), 10);

    // The start put the first answer into Ready, so a second one means that a refresh has come
    // back.
    ASSERT_TRUE(StepUntil([&] { return Ready.size() >= 2; }, 5));
    Step(3);
    EXPECT_TRUE(Ready.back().Success);
    EXPECT_EQ(client.GetDocuments("RateWindows")[0]["MinLevelToShow"].AsInt(), 30);
    // The exact list also shows that a refresh does not announce again the offers, segments and
    // tests that stayed the same.
    EXPECT_THAT(Events.Heard, ElementsAre("event ended promo_cog_harbour"));
}

TEST_F(LiveOpsOnServerTest, TheDeviceCopiesKeepTheGameGoingWithoutTheServer) {
    StartClient();
    ASSERT_TRUE(LogIn(Password).Success);
    LoadProfile()["startVersion"] = Json::Object({{"gameVersion", "1.0.0.0"}});
    Client->SaveProfile();
    Step(3);

    // Comes after the save has had its steps, so the profile and the documents are already on the
    // device when the next client starts.
    Testing::LocalBackend::Disconnect();
    Events.Heard.clear();
    HttpLiveOpsClient& client = StartClient();
    EXPECT_FALSE(Ready.at(0).Success);
    EXPECT_EQ(client.GetDocuments("RateWindows").Size(), 1U);
    EXPECT_FALSE(LogIn(Password).Success);
    // The log-in fails, yet the game still hears that it can go on, and nothing else: no event,
    // offer or test starts without the service.
    EXPECT_THAT(Events.Heard, ElementsAre("ready"));
    EXPECT_EQ(LoadProfile()["startVersion"]["gameVersion"].AsString(), "1.0.0.0");
}

TEST_F(LiveOpsOnServerTest, HostileCallsAreRefused) {
    StartClient();
    ASSERT_TRUE(LogIn(Password).Success);
    // Logs in past the client, to get a live-ops session that the cases can send themselves.
    const std::string own = Server
                                .Post("liveops/authenticate", "",
                                      Json::Object({{"gameId", std::string(GameId)},
                                                    {"publicKey", std::string(PublicKey)},
                                                    {"name", UserId},
                                                    {"password", std::string(Password)}}))["session"]
                                .AsString();
    ASSERT_FALSE(own.empty());
    const Json save = Json::Object({{"profile", Json::Object()}, {"baseVersion", 0}, {"level", 1}});
    // Copies the plain save and changes one argument, so each case built with it differs from that
    // save in a single point.
    const auto saveWith = [&](std::string_view key, Json value) {
        Json changed = save;
        changed.Set(key, std::move(value));
        return changed;
    };

    struct Case {
        std::string Name;
        std::string Operation;
        std::string Session;
        Json Arguments;
        int Status;
    };
    // The session cases cover a missing one, an unknown one and one that is real but belongs to
    // the backend, not to live ops. Naming another player is refused even with a valid session.
    // The faulty saves each get a status of their own: 413 for a profile padded with 20000
    // characters, 409 for a base version that does not match, and 400 for level -3.
    const std::vector<Case> cases = {
        {"no session", "player", "", Json::Object(), 403},
        {"a made-up session", "profile/save", std::string(64, 'f'), save, 403},
        {"the backend's session", "player", Session, Json::Object(), 403},
        {"another player's profile", "player", own, Json::Object({{"userId", "someone-else"}}), 403},
        {"another player's save", "profile/save", own, saveWith("userId", "someone-else"), 403},
        {"an oversized profile", "profile/save", own,
         saveWith("profile", Json::Object({{"padding", std::string(20000, 'x')}})), 413},
        {"a stale version", "profile/save", own, saveWith("baseVersion", 7), 409},
        {"a level out of range", "profile/save", own, saveWith("level", -3), 400},
        {"a log-in as a stranger", "authenticate", "",
         Json::Object({{"name", "no-such-player"}, {"password", std::string(Password)}}), 403},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusOf(c.Operation, c.Session, c.Arguments), c.Status) << c.Name;
    }
    // Posted directly, because StatusOf would overwrite the wrong keys with the right ones.
    const Json reply = Server.Post("liveops/init", "", Json::Object({{"gameId", "x"}, {"publicKey", "y"}}));
    EXPECT_EQ(reply["status"].AsInt(), 403) << "a wrong game key";
    // The same session still works after the refusals, so the cases that used it did not fail
    // because it had died.
    EXPECT_EQ(StatusOf("player", own, Json::Object()), 200);
}

}  // namespace
}  // namespace Services
