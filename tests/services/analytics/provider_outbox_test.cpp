/*
 * Runs the outbox against a real local server and then asks that server which records it kept.
 * Records go from Add into a database file and from there, while frames are stepped, to the
 * collector's URL. The tests cut the link, kill the process, put back an old file, block writing
 * or damage the file, and expect the records in order and without duplicates.
 */
#include "services/analytics/outbox/provider_outbox.h"

#include <csignal>

#include <sys/resource.h>

#include "engine/data/files.h"
#include "engine/net/http.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"

namespace Services {
namespace {

using namespace testing;
using Engine::Json;

constexpr char OperatorKey[] = "operators-only";
constexpr char Collector[] = "http://collector.test/collect";

class ProviderOutboxTest : public Testing::EngineTest {
protected:
    ProviderOutboxTest() { LinkServer(true); }

    std::filesystem::path File() const { return DataFolder.Path() / "outbox.db"; }

    // A second call stands for a new run: the old outbox is destroyed before the next one opens
    // the same file. The short retry delays let several attempts fit into the ten seconds that
    // Delivered allows.
    void Open() {
        Outbox.reset();
        Outbox.emplace(ProviderOutbox::Settings{.File = File(),
                                                .CollectorUrl = Collector,
                                                .DeviceId = "device",
                                                .GatherSeconds = 0,
                                                .FirstRetrySeconds = 0.5,
                                                .LastRetrySeconds = 1});
    }

    // Only the alias changes, so the outbox keeps one URL while the server seems to vanish and
    // return.
    void LinkServer(bool isUp) {
        Engine::Http::SetAlias("http://collector.test", {.Target = isUp ? _server.GetUrl() : "", .IsEmbedded = true});
    }

    void Add(std::string_view service, int number) {
        Outbox->Add(service, Json::Object({{"kind", "event"}, {"number", number}}));
    }

    /// What the server kept for that service: "kind number" a record, in order.
    std::vector<std::string> Received(const std::string& service) {
        // Reading records back needs the operator key that the server was started with.
        Engine::HttpRequest request{.Url = std::string(Collector) + "/" + service + "/received"};
        request.Headers.TrySet("Authorization", std::string("Bearer ") + OperatorKey);
        std::optional<Engine::HttpResponse> response;
        Engine::Http::Send(std::move(request)).OnDone(this, [&](const Engine::HttpResponse& done) { response = done; });
        EXPECT_TRUE(StepUntil([&] { return response.has_value(); }, 10));
        std::vector<std::string> records;
        const Json answer = Json::Parse(response->Body);
        for (const Json& record : answer["records"].Items()) {
            EXPECT_EQ(record["provider"].AsString(), service);
            records.push_back(record["kind"].AsString() + " " + record["number"].ToText());
        }
        return records;
    }

    bool Delivered() {
        return StepUntil([this] { return Outbox->GetPendingCount() == 0; }, 10);
    }

    std::optional<ProviderOutbox> Outbox;

private:
    Server::LocalServer _server{
        {.DataDirectory = DataFolder.Path() / "server", .ThreadCount = 2, .OperatorKey = OperatorKey, .Seed = 1}};
};

// Order is kept within a service: firebase gets 1 and 3, adjust gets 2.
TEST_F(ProviderOutboxTest, RecordsWaitForAnAbsentServerAcrossAKillAndArriveInOrderOnce) {
    LinkServer(false);
    Open();
    Add("firebase", 1);
    Add("adjust", 2);
    // Long enough for several failed attempts at delays of 0.5 to 1 s, none of which may drop a
    // record.
    StepSeconds(3);
    EXPECT_EQ(Outbox->GetPendingCount(), 2);

    // A run killed right after it added a record loses none.
    Outbox.reset();
    // The statement runs in a child process, and SIGKILL lets no destructor or handler run there.
    // Record 3 survives only if Add has already stored it when it returns.
    EXPECT_EXIT(
        {
            Open();
            Add("firebase", 3);
            std::raise(SIGKILL);
        },
        KilledBySignal(SIGKILL), "");
    LinkServer(true);
    Open();
    ASSERT_TRUE(Delivered());
    EXPECT_THAT(Received("firebase"), ElementsAre("event 1", "event 3"));
    EXPECT_THAT(Received("adjust"), ElementsAre("event 2"));
}

TEST_F(ProviderOutboxTest, ABatchSentAgainAfterALostAnswerIsKeptOnce) {
    Open();
    Add("appsflyer", 1);
    Add("appsflyer", 2);
    Outbox.reset();
    // As if the run had died after the server took the batch, before the device forgot it.
    const std::string beforeTheAnswer = Engine::ReadFile(File());
    Open();
    ASSERT_TRUE(Delivered());
    Outbox.reset();
    // The old file still lists records 1 and 2 as pending, so they are sent a second time and the
    // server has to recognise them. Record 3 then shows that new records still get through.
    Engine::WriteFile(File(), beforeTheAnswer);
    Open();
    ASSERT_TRUE(Delivered());
    Add("appsflyer", 3);
    ASSERT_TRUE(Delivered());
    EXPECT_THAT(Received("appsflyer"), ElementsAre("event 1", "event 2", "event 3"));
}

TEST_F(ProviderOutboxTest, AFullDiskKeepsTheNewestInMemoryBehindTheOldest) {
    LinkServer(false);
    Open();
    Add("facebook", 1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // By default, exceeding the limit raises a signal that ends the process; ignored, it turns
    // into a failed write that the outbox can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // No byte more may be written anywhere, as on a full disk.
    const rlimit full{.rlim_cur = 1, .rlim_max = usual.rlim_max};
    // Only the soft limit is lowered, so it can be raised again. It holds for the whole process,
    // the server included, and is therefore lifted before delivery starts.
    setrlimit(RLIMIT_FSIZE, &full);
    Add("facebook", 2);
    Add("facebook", 3);
    setrlimit(RLIMIT_FSIZE, &usual);
    // Record 1 was stored before the limit, while 2 and 3 could not be written, yet all three
    // count as pending.
    EXPECT_EQ(Outbox->GetPendingCount(), 3);

    LinkServer(true);
    ASSERT_TRUE(Delivered());
    EXPECT_THAT(Received("facebook"), ElementsAre("event 1", "event 2", "event 3"));
}

TEST_F(ProviderOutboxTest, ADamagedFileIsSetAsideAndTheOutboxGoesOn) {
    Engine::WriteFile(File(), "this is no database, only a file that lost its way");
    Open();
    // The unreadable file must neither stop Open nor prevent later records from being stored and
    // delivered.
    EXPECT_TRUE(Outbox->WasSetAside());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("damaged")));
    Add("adjust", 1);
    ASSERT_TRUE(Delivered());
    EXPECT_THAT(Received("adjust"), ElementsAre("event 1"));
}

}  // namespace
}  // namespace Services
