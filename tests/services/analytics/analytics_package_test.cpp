/*
 * Runs the game's analytics package against a local server and checks what arrives, what waits on
 * the disk and what is logged. The facade passes an event to the product-analytics service and to
 * a pipeline of its own, which keeps each event in a file until the receiver has taken it in a
 * batch. StartRun plays a new start of the game over the same folders, while the server and the
 * recorded log lines and exceptions live on through all runs of a test. Tests move time on by
 * steps and then read the server's records directly.
 */
#include <gmock/gmock.h>

#include "engine/data/files.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "server/collector/collector.h"
#include "server/local_server.h"
#include "services/analytics/package/amplitude_wrapper.h"
#include "services/analytics/package/analytics_facade.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
namespace fs = std::filesystem;

// The package keeps this one address through a whole test; only the alias behind it changes when
// the server goes away or comes back.
constexpr char ServerAddress[] = "http://game.local";

/// The game's analytics package on one device, and the server that stands in for both of its destinations.
class AnalyticsPackageTest : public Testing::EngineTest {
protected:
    AnalyticsPackageTest() {
        // The pipeline's trigger lives on a scene object, and scenes read the engine's test assets.
        Options.AssetDirectory =
            fs::path(Testing::BuiltProgram("engine_tests")).parent_path() / "baked" / "engine_tests" / "assets";
        StartRun();
    }
    // Members are destroyed in the reverse order of their declaration, so without this the server
    // would go before the package that talks to it.
    ~AnalyticsPackageTest() override { Facade.reset(); }

    /// The next start of the game on the same device, some minutes after the last one: whatever was in flight is
    /// gone, and what is on the disk stays.
    void StartRun() {
        // The package has to go before the engine restarts beneath it. In the first run there is
        // none yet, and this does nothing.
        Facade.reset();
        // The time is read before the restart and set again after it, so the clock never runs
        // backwards between runs. Each later run begins 600,000 ms, ten minutes, after the end of
        // the last one.
        const std::int64_t now = _runs == 0 ? 1'800'000'000'000 : Engine::Time::UnixMilliseconds() + 600'000;
        Restart();
        Engine::Runtime::Get<Engine::Clock>().SetWallClock(now);
        ++_runs;
        // Each run begins with the server in reach, so a test that wants it away must say so after
        // StartRun.
        ConnectServer(true);
        Facade.emplace(MakeAmplitudeSettings(), MakeCustomSettings());
    }

    void ConnectServer(bool isUp) {
        // An empty target leaves the address with nothing behind it, and the pipeline then notes
        // the error "connection".
        Engine::Http::SetAlias(ServerAddress, {.Target = isUp ? _server.GetUrl() : "", .IsEmbedded = true});
    }

    AmplitudeSettings MakeAmplitudeSettings() {
        // The callbacks for the tier and the country read the fixture's fields when they are
        // called, so a test can change them between two events of one run.
        AmplitudeSettings settings(
            "0123456789abcdef0123456789abcdef", std::string(ServerAddress) + "/collect/amplitude/2/httpapi",
            [] { return std::string("en"); }, [this] { return IsFirstTier; }, {}, {}, [] { return false; },
            [] { return true; }, [] { return false; }, [] { return std::string("1.2.0.0"); },
            [] { return std::string("device-1"); }, true, [this] { return IsTargetCountry; });
        settings.UserIdPropertyKey = std::nullopt;
        settings.LogCallback = [this](AnalyticsLogType /*type*/, std::string_view line) { Logged.emplace_back(line); };
        // The host's web request manager, as the game's context lends it.
        settings.RequestManager = [this](const std::string& url, std::string json, auto onAnswer) {
            // The answer is passed on in the package's own form: success, status and body.
            Engine::Http::Send(Engine::HttpRequest::PostJson(url, std::move(json)))
                .OnDone(this, [onAnswer](const Engine::HttpResponse& response) {
                    onAnswer({response.IsSuccess(), response.Status, response.Body});
                });
        };
        return settings;
    }

    CustomAnalyticsSettings MakeCustomSettings() {
        CustomAnalyticsSettings settings(
            &Engine::SceneObject::Create("analytics"), "google", std::string(ServerAddress) + "/collect/custom",
            "Brassvale_PROD", "00000000-0000-0000-0000-000000000000", "1.2.0.0", [] { return true; }, {}, {},
            [this](const std::exception& e) { Exceptions.push_back(e.what()); }, true, false, nullptr, true);
        settings.LogCallback = [this](AnalyticsLogType /*type*/, std::string_view line) { Logged.emplace_back(line); };
        // The device's files and the server's lie in separate folders, and neither is cleared by
        // StartRun.
        settings.PersistentDataPath = DataFolder.Path() / "device";
        settings.QueueSizeHardLimit = HardLimit;
        // The smallest trim, which keeps the number of removed events easy to count in the test of
        // the hard limit.
        settings.HardLimitTrimSize = 1;
        return settings;
    }

    // Ask for it anew after each StartRun: a reference kept from before would point into the
    // package that was destroyed.
    CustomAnalytics& Pipeline() { return Facade->GetCustomAnalytics(); }
    AnalyticsStateManager& State() { return Pipeline().GetStateManager(); }
    // Must name the folder in which the pipeline itself keeps its queue, because tests put files
    // of their own there.
    fs::path CacheFolder() const { return DataFolder.Path() / "device" / "Analytics" / "Cache"; }

    // Reads the server's folder instead of asking over HTTP, so it also works while ConnectServer
    // has taken the server away. The key is the one the server below was started with.
    std::vector<Json> Received(const std::string& service) const {
        return Server::Collector(DataFolder.Path() / "server", "reader").Read(service);
    }

    // The two services name their events under different keys: "EventName" for the receiver,
    // "event_type" for the product-analytics service.
    std::vector<std::string> ReceivedNames(const std::string& service, const char* nameKey = "EventName") const {
        std::vector<std::string> names;
        for (const Json& record : Received(service)) {
            names.push_back(record[nameKey].AsString());
        }
        return names;
    }

    /// The names of the events on the disk, in alphabetical order.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const Engine::Guid& id : State().GetPersistedEvents()) {
            // Each listed id must load, since the result is used unchecked; a test with a damaged
            // file has to look at the ids themselves. Loading also writes to the log.
            names.push_back(State().LoadEvent(id)->EventName);
        }
        std::ranges::sort(names);
        return names;
    }

    bool IsFirstTier = true;
    bool IsTargetCountry = true;
    // Handed over when the settings are made, so a change counts only from the next StartRun.
    int HardLimit = 2000;
    std::vector<std::string> Exceptions;
    std::vector<std::string> Logged;
    // Optional, so that StartRun can end one package and build the next in its place.
    std::optional<AnalyticsFacade> Facade;

private:
    int _runs = 0;
    // Built before the constructor's body runs, so its address is known when the first StartRun
    // connects to it. One server serves the whole test, which is why records add up over several
    // runs.
    Server::LocalServer _server{
        {.DataDirectory = DataFolder.Path() / "server",
         .ContentDirectory = fs::path(Testing::BuiltProgram("brassvale-server")).parent_path() / "content",
         .ThreadCount = 2,
         .ChannelHoldSeconds = 0,
         .OperatorKey = "reader",
         .Seed = 1}};
};

TEST_F(AnalyticsPackageTest, EventsLeaveInBatchesAndReachBothServicesOnceWithOneCorrelationId) {
    Facade->SetUserProperty("language", std::string("Klingon"));
    // One value of each kind: the receiver gets them all as texts, so 3 becomes "3", true becomes
    // "True" and null becomes an empty text.
    Facade->LogEvent("level_start", Json::Object({{"level", 3}, {"hard", true}, {"share", 1.5}, {"gone", nullptr}}));
    Facade->LogEvent("level_won", Json());
    StepSeconds(5);
    // The product-analytics service has each event at once; the receiver only at the next 30-second mark.
    ASSERT_THAT(ReceivedNames("amplitude", "event_type"), ElementsAre("level_start", "level_won"));
    EXPECT_THAT(Received("custom"), IsEmpty());
    // 5 + 30 seconds pass the first mark, so the batch has gone out by now.
    StepSeconds(30);
    ASSERT_THAT(ReceivedNames("custom"), ElementsAre("level_start", "level_won"));

    const Json sent = Received("custom")[0];
    const Json& properties = sent["EventProperties"];
    EXPECT_EQ(properties["level"], "3");
    EXPECT_EQ(properties["hard"], "True");
    EXPECT_EQ(properties["share"], "1.5");
    EXPECT_EQ(properties["gone"], "");
    EXPECT_EQ(properties["custom_correlation_id"],
              Received("amplitude")[0]["event_properties"]["custom_correlation_id"]);
    // The id ties the two copies of one event together, and so it must differ from one event to
    // the next.
    EXPECT_NE(properties["custom_correlation_id"], Received("custom")[1]["EventProperties"]["custom_correlation_id"]);
    // What the host set wins over the device's facts; the key never reaches the kept record.
    EXPECT_EQ(sent["UserProperties"]["language"], "Klingon");
    EXPECT_EQ(sent["UserProperties"]["library_version"], "2.4.0");
    EXPECT_FALSE(sent.Contains("ApiKey"));

    const Json amplitude = Received("amplitude")[1];
    EXPECT_EQ(amplitude["user_id"], "");
    EXPECT_EQ(amplitude["device_id"], "device-1");
    EXPECT_EQ(amplitude["user_properties"]["language"], "Klingon");
    EXPECT_EQ(amplitude["session_id"], Received("amplitude")[0]["session_id"]);

    // The receiver named a user for this session: it is kept, and goes to the product-analytics service too.
    ASSERT_TRUE(Pipeline().UserId().has_value());
    EXPECT_FALSE(State().PersistentState().IsUserIdDirty);
    Facade->LogEvent("level_losed", Json());
    StepSeconds(1);
    EXPECT_EQ(Received("amplitude")[2]["user_properties"]["custom_analytics_user_id"], Pipeline().UserId()->ToString());
    // The two earlier events were taken and their files are gone. This one has reached the
    // product-analytics service, but still waits on the disk for the next mark.
    EXPECT_THAT(StoredNames(), ElementsAre("level_losed"));
}

TEST_F(AnalyticsPackageTest, AStoredBacklogLoadsOneAFrameThenLeavesAsFullBatchesAndTheRestWaitsForTheMark) {
    // Killed before the first frame: all 40 are on the disk only.
    for (int i = 0; i < 40; ++i) {
        Facade->LogEvent("level_start", Json());
    }
    StartRun();
    // The log outlives a run, and the lines looked for below must come from this one.
    Logged.clear();
    // Gives the log's size when no line begins so. A missing line thus counts as later than any
    // other, and the comparison further down also fails if loading never finished.
    const auto firstIndex = [this](std::string_view start) {
        return std::ranges::find_if(Logged, [&](const std::string& line) { return line.starts_with(start); }) -
               Logged.begin();
    };
    const auto logEnd = [this] { return static_cast<std::ptrdiff_t>(Logged.size()); };
    // At one event a frame, 20 steps cannot load 40 events, while 45 can.
    Step(20);
    EXPECT_EQ(firstIndex("EventScheduler.TryPreloadEvents: preload persisted events finished"), logEnd());
    Step(25);
    const auto loaded = std::ranges::count_if(Logged, [](const std::string& line) {
        const std::string_view start = "EventScheduler.TryPreloadEvents: preload persisted event ";
        // The rest of the line must be an event's id, so the count takes in loaded events and
        // nothing else.
        return line.starts_with(start) && Engine::Guid::TryParse(line.substr(start.size()));
    });
    EXPECT_EQ(loaded, 40);
    EXPECT_LT(firstIndex("EventScheduler.TryPreloadEvents: preload persisted events finished"),
              firstIndex("EventLogger.LogEventRoutine: started"));
    // More than a batch is ready: 30 leave at once, and the other 10 wait for the next 30-second mark.
    StepSeconds(2);
    EXPECT_EQ(Received("custom").size(), 30u);
    // 2 + 25 seconds stay short of the mark; the 5 that follow go past it.
    StepSeconds(25);
    EXPECT_EQ(Received("custom").size(), 30u);
    StepSeconds(5);
    EXPECT_EQ(Received("custom").size(), 40u);
}

TEST_F(AnalyticsPackageTest, OutsideTheCountriesNothingReachesTheProductServiceAndOutsideTheTierEventsAreMarked) {
    // Each event is judged by the state at the moment it is logged: the first falls outside the
    // countries, the other two outside the tier.
    IsTargetCountry = false;
    Facade->LogEvent("level_start", Json());
    IsTargetCountry = true;
    IsFirstTier = false;
    // A mark that the caller set is kept, so this event arrives with false although the player is
    // outside the tier.
    Facade->LogEvent("level_won", Json::Object({{"non-target", false}}));
    // Zero purchases are still a fact about the player: the properties are sent as "False" and "0"
    // instead of being left out.
    Facade->UpdatePurchases(0, 0);
    Facade->LogEvent("level_losed", Json());
    StepSeconds(31);
    EXPECT_THAT(ReceivedNames("amplitude", "event_type"), ElementsAre("level_won", "level_losed"));
    EXPECT_EQ(Received("amplitude")[0]["event_properties"]["non-target"], false);
    EXPECT_EQ(Received("amplitude")[1]["event_properties"]["non-target"], true);
    ASSERT_THAT(ReceivedNames("custom"), ElementsAre("level_start", "level_won", "level_losed"));
    // The first event was logged while the player still counted as first tier, so it has no mark
    // at all.
    EXPECT_FALSE(Received("custom")[0]["EventProperties"].Contains("non-target"));
    EXPECT_EQ(Received("custom")[2]["EventProperties"]["non-target"], "True");
    EXPECT_EQ(Received("custom")[2]["UserProperties"]["paying"].AsString(), "False");
    EXPECT_EQ(Received("custom")[2]["UserProperties"]["purchases"].AsString(), "0");
    EXPECT_EQ(Received("custom")[2]["UserProperties"]["life_time_iap_revenue"].AsString(), "0");
}

TEST_F(AnalyticsPackageTest, AKilledRunAndAnAbsentServerLoseNothingAndSendNothingTwice) {
    Facade->LogEvent("level_start", Json());
    StepSeconds(1);
    // Killed before the first batch: the next start finds the event on the disk.
    StartRun();
    // Comes after StartRun, which has just connected the server again.
    ConnectServer(false);
    Facade->LogEvent("level_won", Json());
    StepSeconds(31);
    EXPECT_THAT(Received("custom"), IsEmpty());
    EXPECT_EQ(State().PersistentState().LastUploadError, "connection");
    // After a failure, an event waits e^n x 2 s; the server is back before the second attempt.
    ConnectServer(true);
    StepSeconds(3);
    EXPECT_THAT(Received("custom"), IsEmpty());
    // Takes the events past both their wait and the next mark. They may then arrive in either
    // order, so the check ignores it.
    StepSeconds(30);
    EXPECT_THAT(ReceivedNames("custom"), testing::UnorderedElementsAre("level_start", "level_won"));

    // An answer that was lost in flight: the events come again and are taken, but kept once.
    Facade->LogEvent("level_losed", Json());
    StartRun();
    StepSeconds(31);
    StartRun();
    StepSeconds(31);
    EXPECT_THAT(ReceivedNames("custom"), testing::UnorderedElementsAre("level_start", "level_won", "level_losed"));
    // Once the receiver has taken an event, its file must go, or it would be sent again at each
    // start.
    EXPECT_THAT(StoredNames(), IsEmpty());
}

TEST_F(AnalyticsPackageTest, ADamagedQueueFileIsSetAsideAndTheOthersLeave) {
    Facade->LogEvent("level_start", Json());
    Facade->LogEvent("level_won", Json());
    StepSeconds(1);
    const std::vector<Engine::Guid> stored = State().GetPersistedEvents();
    ASSERT_EQ(stored.size(), 2u);
    // JSON that breaks off in the middle, as a write that was cut short would leave it.
    Engine::WriteFile(State().EventFilePath(stored[0]), R"({"Id": "cut short)");
    // The name is not an event's id, so the file has to be left alone and must not count as
    // damage.
    Engine::WriteFile(CacheFolder() / "readme", "not an event");
    StartRun();
    StepSeconds(31);
    // The ids come in no promised order, so the test cannot know which event was damaged; it
    // checks the number and not the name.
    EXPECT_EQ(Received("custom").size(), 1u);
    // The ending is added to the whole file name, and the damaged content is kept. The file no
    // longer counts as an event, which leaves the list below empty.
    EXPECT_TRUE(fs::exists(fs::path(State().EventFilePath(stored[0])) += ".damaged"));
    EXPECT_TRUE(fs::exists(CacheFolder() / "readme"));
    EXPECT_THAT(State().GetPersistedEvents(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The damage is told to the package's exception callback, once, and not to the engine's error
    // log.
    EXPECT_THAT(Exceptions, testing::SizeIs(1));
}

TEST_F(AnalyticsPackageTest, AnEventThatTheDiskDoesNotTakeStillLeavesInItsRun) {
    // A file where the folder of the queue should be: no event file can be written.
    Engine::WriteFile(CacheFolder(), "");
    Facade->LogEvent("level_start", Json());
    StepSeconds(31);
    // The event is sent from memory: the failed write is reported through the callback, but it
    // does not hold the event back.
    EXPECT_THAT(ReceivedNames("custom"), ElementsAre("level_start"));
    EXPECT_THAT(Exceptions, testing::Not(IsEmpty()));
}

TEST_F(AnalyticsPackageTest, TheHardLimitRemovesTheOldestEventsByTheirOwnTime) {
    HardLimit = 3;
    // Only a new package takes over the limit of 3.
    StartRun();
    // With no server in reach the events stay in the queue, which can then fill up to its limit.
    ConnectServer(false);
    for (const char* name : {"first", "second"}) {
        Facade->LogEvent(name, Json());
        // Puts the events a second apart, so that their own times give a clear order.
        StepSeconds(1);
    }
    // A retry rewrites the oldest event's file last, so the files' own times would point at the wrong events.
    for (const Engine::Guid& id : State().GetPersistedEvents()) {
        AnalyticsEventState event = *State().LoadEvent(id);
        if (event.EventName == "first") {
            event.RetryCount = 1;
            State().SaveEvent(id, event);
        }
    }
    Facade->LogEvent("third", Json());
    StepSeconds(1);
    Facade->LogEvent("fourth", Json());
    // 3 files at the limit of 3: 3 - 3 + 1 + 1 = 2 are removed before the fourth is written.
    EXPECT_THAT(StoredNames(), ElementsAre("fourth", "third"));
    EXPECT_THAT(Exceptions, testing::Contains(testing::HasSubstr("QueueSizeHardLimit reached (3 events stored)")));
}

TEST_F(AnalyticsPackageTest, AnEventTheReceiverRefusesIsTriedTwiceThenDropped) {
    // An event that the pipeline would never make, as an older version might have left it.
    Facade.reset();
    // Written past the facade, straight into a file named by the event's id, which is how the
    // pipeline finds its queue at the next start. The empty name is what the receiver refuses.
    AnalyticsEventState invalid{.Id = NewAnalyticsGuid(),
                                .EventName = "",
                                .SessionId = NewAnalyticsGuid(),
                                .EventTime = Engine::Time::UtcNow(),
                                .LastRequestTime = Engine::Time::UtcNow()};
    Engine::WriteFile(CacheFolder() / invalid.Id.ToString(), invalid.ToJson().ToString());
    StartRun();
    StepSeconds(31);
    // The first refusal leaves the event in its file with a retry count of 1.
    EXPECT_EQ(State().PersistentState().LastUploadError, "invalid");
    EXPECT_EQ(State().LoadEvent(invalid.Id)->RetryCount, 1);
    // The second attempt falls to the next mark; after it the file is gone, and the loss is
    // reported as an exception.
    StepSeconds(31);
    EXPECT_FALSE(State().LoadEvent(invalid.Id).has_value());
    EXPECT_THAT(Exceptions, testing::Contains(testing::HasSubstr("validation failed, discard it")));
    EXPECT_THAT(Received("custom"), IsEmpty());
}

TEST_F(AnalyticsPackageTest, SessionsAndVersionsKeepTheirBookkeeping) {
    Facade->TryLogUpdateVersion();
    // No session has begun yet, so this end must leave no trace.
    Facade->LogSessionEnd(Engine::Time::UtcNow(), 0);
    Facade->LogSessionStart(Engine::Time::UtcNow(), 0);
    const Engine::Guid first = State().RuntimeState().SessionId;
    // A second start without an end in between opens a new session, but sends no end for the
    // first: two starts and one end arrive.
    Facade->LogSessionStart(Engine::Time::UtcNow(), 0);
    EXPECT_NE(State().RuntimeState().SessionId, first);
    Facade->LogSessionEnd(Engine::Time::UtcNow(), 0);
    // The end event carries index 0, while the index kept on the disk stands at 1 afterwards.
    EXPECT_EQ(State().PersistentState().LastSessionIndex, 1);
    EXPECT_EQ(State().PersistentState().StartVersion, "1.2.0.0");
    StepSeconds(31);
    // A fresh start sends no version event, and an end without a session sends nothing.
    EXPECT_THAT(ReceivedNames("custom"),
                testing::UnorderedElementsAre("start_session", "start_session", "end_session"));
    for (const Json& event : Received("custom")) {
        if (event["EventName"] == "end_session") {
            EXPECT_EQ(event["EventProperties"]["session_index"], "0");
            // The end belongs to the second session, whose id is still the current one after it
            // has ended.
            EXPECT_EQ(event["SessionId"], State().RuntimeState().SessionId.ToString());
        }
    }
}

}  // namespace
}  // namespace Tvn

namespace Tvn {
namespace {

TEST_F(AnalyticsPackageTest, APurchasesReceiptAndSignatureAreSentAndKeptButNeverLogged) {
    Facade->LogRevenue("bv_coins_1", 1, 1.99, "receipt-secret", "signature-secret", "product",
                       Json::Object({{"revenue_local ", 1.39}}), true, "");
    // The next start loads the event's file, and logs it.
    StartRun();
    StepSeconds(31);
    ASSERT_THAT(ReceivedNames("custom"), ElementsAre("Revenue (Verified)"));
    // The receiver needs the real values, so hiding them must touch the log lines only.
    EXPECT_EQ(Received("custom")[0]["EventProperties"]["receipt"], "receipt-secret");
    EXPECT_EQ(Received("custom")[0]["EventProperties"]["signature"], "signature-secret");
    // True if one line has both the beginning and the part; finding them in two different lines
    // does not count.
    const auto logged = [this](std::string_view start, std::string_view part) {
        return std::ranges::any_of(Logged, [&](const std::string& line) {
            return line.starts_with(start) && line.find(part) != std::string::npos;
        });
    };
    // These three show that the lines in question were really written. Without them, the search
    // below would also pass on an empty log.
    EXPECT_TRUE(logged("AnalyticsStateManager.LoadEvent:", R"("receipt":"***")"));
    EXPECT_TRUE(logged("EventLogger.LogEventRoutine: started", R"("signature":"***")"));
    EXPECT_TRUE(logged("DesktopAmplitudePlatformWrapper.SendEvent", "Revenue (Verified)"));
    // Goes through the lines of both runs. The ending "-secret" is common to the receipt and the
    // signature, and the two long texts are the keys from the settings.
    for (const std::string& line : Logged) {
        EXPECT_EQ(line.find("-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("00000000-0000-0000-0000-000000000000"), std::string::npos) << line;
        EXPECT_EQ(line.find("0123456789abcdef0123456789abcdef"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Tvn
