/*
 * Drives the scheduler by hand: an event is enqueued, taken from the queue as a batch of one, and
 * its outcome is passed straight to OnEventSent. The effects are then read from the queue, the
 * event's file, the persisted upload error and the collected exceptions. Moments are passed to the
 * queue as arguments, so long waits are checked without sleeping. An event has to be taken again
 * before each further outcome is reported.
 */
#include "services/analytics/package/event_scheduler.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/runtime/time.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics_settings.h"
#include "services/analytics/package/event_queue.h"
#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using State = EventStatusState;
using testing::HasSubstr;

/// The tests take the batches from the queue and hand out the outcomes themselves.
class NoLogger final : public IEventLogger {
public:
    void LogEvents(std::span<const AnalyticsEventState* const> /*events*/, Engine::Owner& /*host*/,
                   EventSentCallback /*onEventSent*/) override {}
};

/// The queue and its scheduler on a device that is online, with outcomes that the test hands out.
class EventSchedulerTest : public Testing::EngineTest {
protected:
    CustomAnalyticsSettings MakeSettings() {
        CustomAnalyticsSettings settings{nullptr,
                                         "google",
                                         "",
                                         "app",
                                         "key",
                                         "1.0",
                                         [] { return true; },
                                         {},
                                         {},
                                         [this](const std::exception& e) { Exceptions.emplace_back(e.what()); },
                                         false,
                                         false,
                                         nullptr,
                                         true,
                                         [] { return Engine::Reachability::LocalAreaNetwork; }};
        settings.PersistentDataPath = DataFolder.Path();
        return settings;
    }

    /// A new event, taken into a batch at `time`.
    Engine::Guid SendNew(const Engine::DateTime& time) {
        Queue.Enqueue("level_won", NewAnalyticsGuid(), std::nullopt, {}, {});
        return Send(time);
    }

    /// The one ready event, taken into a batch at `time`.
    Engine::Guid Send(const Engine::DateTime& time) {
        // Exactly one event must be ready at `time`; an event still waiting after a failure shows
        // up here as an empty batch, which yields a default id instead of reading a missing
        // element.
        const std::vector<const AnalyticsEventState*> batch = Queue.TryDequeue(time, Settings.MaxBatchSize);
        EXPECT_EQ(batch.size(), 1u);
        return batch.empty() ? Engine::Guid() : batch.front()->Id;
    }

    // The code is 500 whatever the state, which is where the "server 500" of the first test comes
    // from.
    void Report(const Engine::Guid& id, State state) {
        Scheduler.OnEventSent(id, {.State = state, .ResponseCode = 500});
    }

    int ReadyAfter(const Engine::DateTime& time, double seconds) const {
        return Queue.GetUnusedCount(time + Engine::TimeSpan::FromSeconds(seconds));
    }

    // The members below are built in this order: the settings' callback writes to Exceptions, and
    // the state manager, queue and scheduler each take objects declared above them.
    std::vector<std::string> Exceptions;
    CustomAnalyticsSettings Settings = MakeSettings();
    AnalyticsStateManager StateManager{Settings};
    EventQueue Queue{Settings, StateManager};
    NoLogger Logger;
    EventScheduler Scheduler{Settings, *this, StateManager, Queue, Logger};
};

// The count is shared by all kinds of failure, but the limit is that of the latest one: 2 for
// validation, 10 for connection, 5 for server and unknown. Four connection failures stay under 10,
// then one validation failure makes the count 5, which is past 2, so the event goes. Likewise 4
// stored retries and one server failure reach 5.
TEST_F(EventSchedulerTest, OneCountOfAttemptsOverEveryKindAndEveryRunDecidesWhenAnEventIsGivenUp) {
    constexpr State V = State::ValidationFailed;
    constexpr State C = State::ConnectionFailed;
    constexpr State S = State::ServerFailed;
    constexpr State U = State::UnknownFailed;
    struct Case {
        int StoredRetries;
        std::vector<State> Failures;
        const char* GivenUp;
    };
    const Case cases[] = {
        {0, {V, V}, "validation failed, discard it (MaxRetryCountReached, 2 max retries)"},
        {0, std::vector<State>(10, C), "server connection error happens, discard it (MaxRetryCountReached, 10"},
        {0, std::vector<State>(5, S), "server / unknown error happens, discard it (MaxRetryCountReached, 5"},
        {0, std::vector<State>(5, U), "server / unknown error happens"},
        {0, {C, C, C, C, V}, "validation failed, discard it"},
        // Four failures of earlier runs, kept in the event's file.
        {4, {S}, "server / unknown error happens"},
    };
    // About eleven and a half days ahead, so the event is ready at every attempt: even a wait of
    // e^9 x 2 s is only some 16,200 s.
    const Engine::DateTime later = Engine::Time::UtcNow() + Engine::TimeSpan::FromSeconds(1e6);
    for (const Case& test : cases) {
        Exceptions.clear();
        const Engine::Guid id = SendNew(later);
        // Changes the queue's own entry, as if earlier runs had left this count.
        Queue.Lookup(id)->RetryCount = test.StoredRetries;
        // Covers all failures but the last; with a single one, as in the stored case, the loop is
        // skipped.
        for (size_t attempt = 0; attempt + 1 < test.Failures.size(); ++attempt) {
            Report(id, test.Failures[attempt]);
            ASSERT_NE(Queue.Lookup(id), nullptr) << test.GivenUp << " at attempt " << attempt;
            // Read back from the file, since the count has to outlive the run: with none stored,
            // the first failure saves 1.
            EXPECT_EQ(StateManager.LoadEvent(id)->RetryCount, test.StoredRetries + static_cast<int>(attempt) + 1);
            Send(later);
        }
        // The last failure must remove the event from the queue, delete its file and report one
        // exception.
        Report(id, test.Failures.back());
        EXPECT_EQ(Queue.Lookup(id), nullptr) << test.GivenUp;
        EXPECT_FALSE(std::filesystem::exists(StateManager.EventFilePath(id))) << test.GivenUp;
        EXPECT_THAT(Exceptions, testing::ElementsAre(HasSubstr(test.GivenUp)));
    }
    EXPECT_EQ(StateManager.PersistentState().LastUploadError, "server 500");
}

TEST_F(EventSchedulerTest, AFailedEventWaitsLongerAfterEachFailureOfTheRunAndASuccessClearsTheError) {
    const Engine::DateTime now = Engine::Time::UtcNow();
    const Engine::Guid id = SendNew(now);
    Report(id, State::ConnectionFailed);
    EXPECT_EQ(StateManager.PersistentState().LastUploadError, "connection");
    // e x 2 s, then e^2 x 2 s, each from the failed attempt.
    EXPECT_EQ(ReadyAfter(now, 5.43), 0);
    // e x 2 is 5.437, so the event becomes ready between the two checks.
    EXPECT_EQ(ReadyAfter(now, 5.44), 1);
    Send(now + Engine::TimeSpan::FromSeconds(5.44));
    Report(id, State::ConnectionFailed);
    EXPECT_EQ(ReadyAfter(now, 14.77), 0);
    // e^2 x 2 is 14.778, counted here from `now` and not from the second sending at 5.44.
    EXPECT_EQ(ReadyAfter(now, 14.78), 1);

    Send(now + Engine::TimeSpan::FromSeconds(14.78));
    Report(id, State::Success);
    EXPECT_EQ(StateManager.PersistentState().LastUploadError, "");
    EXPECT_EQ(Queue.TotalSize(), 0);
    // The event left the queue with its success, so an outcome for its id now finds nothing and
    // must raise no exception.
    Report(id, State::None);
    EXPECT_THAT(Exceptions, testing::IsEmpty());
}

}  // namespace
}  // namespace Tvn
