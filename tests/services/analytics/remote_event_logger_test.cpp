/*
 * Uploads batches of three events to a local web server whose status and body each test chooses,
 * then checks the outcome for each event, the posted JSON and the user id that is kept. The
 * handler runs outside the test's thread, so the canned answer is guarded by a mutex, and Upload
 * steps frames until the logger reports its end. The last test works on the tracker and the
 * persisted state without any upload.
 */
#include "services/analytics/package/remote_event_logger.h"

#include <mutex>

#include <gmock/gmock.h>

#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics_settings.h"
#include "services/analytics/package/user_id_tracker.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Tvn {
namespace {

using Engine::Json;
using State = EventStatusState;

/// The uploader of one device, and an event receiver of the test's own that answers as the test says.
class RemoteEventLoggerTest : public Testing::EngineTest {
protected:
    // The endpoint is set after Logger has been built, and one test changes it again later, so the
    // logger has to read it from the shared settings at each upload.
    RemoteEventLoggerTest() {
        Receiver.Routes.Post(RemoteEventLogger::BatchPath,
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 // Taken by Answer as well, so a request sees a status and a body
                                 // that belong together.
                                 const std::scoped_lock lock(_mutex);
                                 Posted = request.body;
                                 response.status = _status;
                                 response.set_content(_answer, "application/json");
                             });
        Settings.Endpoint = Receiver.Start();
        Settings.PersistentDataPath = DataFolder.Path();
        Settings.LogCallback = [this](AnalyticsLogType /*type*/, std::string_view line) { Logged.emplace_back(line); };
        // The events live only in this vector and never enter a queue; they carry the current
        // session's id, as events of this run would.
        for (int i = 0; i < 3; ++i) {
            const Engine::DateTime now = Engine::Time::UtcNow();
            Events.push_back({.Id = NewAnalyticsGuid(),
                              .EventName = "level_won",
                              .SessionId = StateManager.RuntimeState().SessionId,
                              .EventTime = now,
                              .LastRequestTime = now});
        }
    }

    // Stays in force for all uploads until the next call.
    void Answer(int status, std::string answer) {
        const std::scoped_lock lock(_mutex);
        _status = status;
        _answer = std::move(answer);
    }

    /// Sends the three events as one batch and waits for the upload to end; the outcomes in the order they came.
    std::vector<std::pair<Engine::Guid, EventStatus>> Upload() {
        std::vector<std::pair<Engine::Guid, EventStatus>> outcomes;
        const std::vector<const AnalyticsEventState*> batch = {&Events[0], &Events[1], &Events[2]};
        // Counted beforehand, so that the closing lines of earlier uploads do not end this wait.
        // The callback writes to a local vector, which is another reason to stay here until the
        // upload is over.
        const size_t finished = Finished();
        Logger.LogEvents(batch, *this,
                         [&](const Engine::Guid& id, const EventStatus& status) { outcomes.emplace_back(id, status); });
        EXPECT_TRUE(StepUntil([&] { return Finished() > finished; }, 10));
        return outcomes;
    }

    // The log line marks the end because outcomes cannot: an answer without results produces none
    // at all.
    size_t Finished() const {
        return std::ranges::count_if(
            Logged, [](const std::string& line) { return line.starts_with("EventLogger.LogEventRoutine: finished"); });
    }

    std::string Id(int event) const { return Events[event].Id.ToString(); }

    Testing::TestWebServer Receiver;
    std::string Posted;
    std::vector<std::string> Logged;
    std::vector<std::string> Exceptions;
    std::vector<Engine::Guid> AssignedUserIds;
    std::vector<AnalyticsEventState> Events;
    CustomAnalyticsSettings Settings{nullptr,
                                     "google",
                                     "",
                                     "Brassvale_PROD",
                                     "secret-key",
                                     "1.0",
                                     [] { return true; },
                                     {},
                                     {},
                                     [this](const std::exception& e) { Exceptions.emplace_back(e.what()); },
                                     true,
                                     false,
                                     nullptr,
                                     true};
    AnalyticsStateManager StateManager{Settings};
    UserIdTracker Tracker{Settings, StateManager, [this](const Engine::Guid& id) { AssignedUserIds.push_back(id); }};
    RemoteEventLogger Logger{Settings, StateManager, Tracker};

private:
    std::mutex _mutex;
    int _status = 200;
    std::string _answer;
};

// An outcome comes from the answer's entry for that event, or from the failure of the whole
// request. Events that a readable answer leaves out get no outcome, which is different from a
// failed one.
TEST_F(RemoteEventLoggerTest, EachEventGetsTheOutcomeThatTheAnswerGivesIt) {
    struct Case {
        const char* What;
        int Status;
        std::string Answer;
        /// By event, none for an event that gets no outcome.
        std::vector<std::optional<State>> Outcomes;
        int64_t Code;
    };
    // Doubled braces are literal ones for Format. Event 0 succeeds, event 1 fails with a
    // validation error listed, and event 2 fails with an empty list, which counts as a server
    // failure and not as a validation failure.
    const std::string results =
        Engine::Format(R"({{"Results": {{"{0}": {{"Success": true}}, )"
                       R"("{1}": {{"Success": false, "ValidationErrors": [{{"PropertyName": "EventName"}}]}}, )"
                       R"("{2}": {{"Success": false, "ValidationErrors": []}}}}}})",
                       Id(0), Id(1), Id(2));
    // With status 500 all three events fail alike, even though the body cannot be parsed. In the
    // third case the key "later" is no id and must be passed over without an outcome or an
    // exception.
    const Case cases[] = {
        {"an error whose body is no JSON",
         500,
         "<h1>down</h1>",
         {State::ServerFailed, State::ServerFailed, State::ServerFailed},
         500},
        {"an answer of each kind", 200, results, {State::Success, State::ValidationFailed, State::ServerFailed}, 200},
        {"an answer that names one event, and one that is no id",
         200,
         Engine::Format(R"({{"Results": {{"{0}": {{"Success": true}}, "later": {{"Success": true}}}}}})", Id(1)),
         {std::nullopt, State::Success, std::nullopt},
         200},
        {"an answer without results", 200, R"({"UserIds": {}})", {std::nullopt, std::nullopt, std::nullopt}, 200},
    };
    for (const Case& test : cases) {
        Answer(test.Status, test.Answer);
        const auto outcomes = Upload();
        // Starts out empty for each event, so the comparison also catches an outcome that should
        // not have come.
        std::vector<std::optional<State>> byEvent(3);
        for (const auto& [id, status] : outcomes) {
            const auto event = std::ranges::find(Events, id, &AnalyticsEventState::Id);
            // Stops the test on an unknown id, because the index computed next would lie outside
            // the vector.
            ASSERT_NE(event, Events.end()) << test.What;
            byEvent[event - Events.begin()] = status.State;
            EXPECT_EQ(status.ResponseCode, test.Code) << test.What;
        }
        EXPECT_EQ(byEvent, test.Outcomes) << test.What;
    }

    // Nothing is expected to listen on this port, so no HTTP status exists: each event gets
    // ConnectionFailed with -1 as its code.
    Settings.Endpoint = "http://127.0.0.1:1";
    const auto unreached = Upload();
    EXPECT_EQ(unreached.size(), 3u);
    for (const auto& [id, status] : unreached) {
        EXPECT_EQ(status.State, State::ConnectionFailed);
        EXPECT_EQ(status.ResponseCode, -1);
    }
    // The unreadable body of the first case.
    EXPECT_THAT(Exceptions, testing::SizeIs(1));
    // Failed uploads are reported through outcomes and the exception callback, not as engine
    // errors.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RemoteEventLoggerTest, TheBatchCarriesTheKeyAndNoTimeAheadOfItsUploadAndOnlyThisSessionsUserIdIsKept) {
    // An hour ahead, as when the device's clock was set back after the event. The upload must send
    // its own time instead, which makes both time fields equal below.
    Events[2].EventTime = Engine::Time::UtcNow() + Engine::TimeSpan::FromSeconds(3600);
    const Engine::Guid older = NewAnalyticsGuid();
    const Engine::Guid assigned = NewAnalyticsGuid();
    // The answer assigns a user id to a session other than the current one, so nothing may be
    // stored.
    Answer(200, Engine::Format(R"({{"UserIds": {{"{0}": "{1}"}}, "Results": {{}}}})", older.ToString(),
                               NewAnalyticsGuid().ToString()));
    Upload();
    EXPECT_FALSE(StateManager.PersistentState().UserId.has_value());

    const Json batch = Json::Parse(Posted);
    EXPECT_EQ(batch["AppId"], "Brassvale_PROD");
    EXPECT_EQ(batch["ApiKey"], "secret-key");
    // The batch keeps the order of the events, so index 2 is the one with the time ahead.
    const Json& late = batch["Events"][2];
    EXPECT_EQ(late["ClientEventTime"], late["ClientUploadTime"]);
    EXPECT_EQ(late["Version"], 1);
    // No user id is known yet, and the field is then sent as an empty Json value.
    EXPECT_EQ(late["UserId"], Json());
    // The key belongs in the request body but must not show up in any log line.
    for (const std::string& line : Logged) {
        EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
    }

    // Now the answer names this run's session, so the id is stored, handed to the tracker's
    // callback once, and raises the revision by one.
    Answer(200, Engine::Format(R"({{"UserIds": {{"{0}": "{1}"}}, "Results": {{}}}})",
                               StateManager.RuntimeState().SessionId.ToString(), assigned.ToString()));
    // Read before the upload, which changes it.
    const int revision = StateManager.RuntimeState().UserIdRevision;
    Upload();
    EXPECT_EQ(StateManager.PersistentState().UserId, assigned);
    EXPECT_THAT(AssignedUserIds, testing::ElementsAre(assigned));
    EXPECT_EQ(StateManager.RuntimeState().UserIdRevision, revision + 1);
}

// Only some properties belong to the identity: "level_progress" leaves the user id as it is,
// "facebook_id" marks it stale. Repeating the same value is no change, so two calls raise the
// revision by 1, not by 2.
TEST_F(RemoteEventLoggerTest, AChangedIdentityMarksTheUserIdStaleOnceAndTheNextRunSendsANewRevision) {
    const int revision = StateManager.RuntimeState().UserIdRevision;
    Tracker.TryMarkUserIdAsDirty("level_progress", "12");
    EXPECT_FALSE(StateManager.PersistentState().IsUserIdDirty);
    Tracker.TryMarkUserIdAsDirty("facebook_id", "1001");
    Tracker.TryMarkUserIdAsDirty("facebook_id", "1001");
    EXPECT_TRUE(StateManager.PersistentState().IsUserIdDirty);
    EXPECT_EQ(StateManager.RuntimeState().UserIdRevision, revision + 1);

    // A second manager on the same settings stands for the next run. The stale mark and the
    // property must come from disk, while the revision belongs to the run and starts at 1 again.
    const AnalyticsStateManager nextRun(Settings);
    EXPECT_TRUE(nextRun.PersistentState().IsUserIdDirty);
    EXPECT_EQ(nextRun.PersistentState().PermanentUserProperties.at("facebook_id"), "1001");
    EXPECT_EQ(nextRun.RuntimeState().UserIdRevision, 1);
}

}  // namespace
}  // namespace Tvn
