/*
 * Follows timed events through the event manager: read from a file, offered, activated, advanced,
 * ended and closed, with restarts in between. Some tests publish files on the test's server and
 * wait for the game to fetch them; others hand the text straight to OnConfigurationLoaded or put
 * events into the save and reload. Ended and closed are separate steps: an ended event stays in
 * the list until CloseEvent removes it and records its id, and a recorded id is not taken from a
 * file again. Event dates are made relative to the server's time, so a test starts the game before
 * it relies on them being current.
 */
#include "meta/events/event_manager.h"

#include <gmock/gmock.h>

#include "config/experiments/flag_ab_tests.h"
#include "content/network/network_time_manager.h"
#include "engine/data/json.h"
#include "engine/runtime/time.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_exceptions.h"
#include "meta/events/event_lifecycle_handler.h"
#include "meta/events/event_strike_five.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"
#include "tests/app/loop/loop_test.h"
#include "tests/meta/events/event_files.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::Json;
using Engine::TimeSpan;
using Testing::FileEvent;

/// The whole game over its own server, which serves the config index and the event files that a test writes.
class EventManagerTest : public Testing::LoopTest {
protected:
    static EventManager& Events() { return Get<EventManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    /// The server's time as the game reads dates: the device's whole zone hours on top.
    DateTime ServerNow() const {
        // The shift is a whole number of hours taken from the standard offset, so neither daylight
        // saving nor the half hour of some zones is in it. Dates made with any other shift would
        // move the events' windows against the game's clock.
        const int shiftHours = NetworkTimeManager::GetZoneShiftHours(Engine::Time::StandardZoneOffsetMinutes());
        return DateTime::FromUnixMilliseconds(Backend.Now.load()).AddHours(shiftHours);
    }

    /// That many hours from the server's time.
    DateTime Hours(double hours) const { return ServerNow() + TimeSpan::FromHours(hours); }

    /// The file of the events for players of levels `minLevel` to `maxLevel`. Its runs are of the levels 101 to 105, so
    /// that a level's number is not its place in the run.
    static std::string File(std::vector<Json> events, int minLevel = 0, int maxLevel = 100,
                            std::vector<std::string> forceClosed = {}) {
        return Testing::EventFile(std::move(events), {.MinLevel = minLevel,
                                                      .MaxLevel = maxLevel,
                                                      .FirstPackLevel = 101,
                                                      .ForceClosed = std::move(forceClosed)})
            .ToString();
    }

    // The index names the two files without their ending; the game asks for an event file once it
    // is listed here.
    void PublishIndex() const {
        Backend.PutContent("1.0.0.0/common/available_configs.json",
                           R"({"available_configs": ["events_collect", "events_strike5"]})");
    }

    void Publish(const char* fileName, const std::string& text) const {
        Backend.PutContent(std::string("1.0.0.0/common/") + fileName, text);
    }

    static std::vector<std::string> Ids(const EventManager::EventList& events) {
        std::vector<std::string> ids;
        for (const auto& event : events) {
            ids.push_back(event->GetId());
        }
        return ids;
    }

    // The ids of what is on offer to this player right now, which is narrower than GetAllEvents():
    // the level range and the time window both count.
    static std::vector<std::string> CurrentIds() { return Ids(*Events().GetCurrentEvents()); }

    [[nodiscard]] bool WaitForEvents(size_t count) {
        // Ended ids count too, since an event whose time has passed may leave the list before the
        // wait looks at it. The result is false if the count is not reached in time, so callers
        // assert it.
        return StepUntil([count] { return Events().GetAllEvents().size() + Events().GetEndedIds().size() >= count; },
                         20);
    }

    static void ActivateIfPlanned(const std::string& id) {
        // A copy of the list, because activating an event may change the manager's own while the
        // loop runs. The state is checked as the menu may have activated the event already.
        const EventManager::EventList events = Events().GetAllEvents();
        for (const auto& event : events) {
            if (event->GetId() == id && event->GetEventState() == EEventState::Planned) {
                Events().ActivateEvent(id);
            }
        }
    }

    // Null when the manager no longer holds the event, which is how the tests see that it was
    // closed or never added.
    static std::shared_ptr<IEvent> Find(const std::string& id) {
        for (const auto& event : Events().GetAllEvents()) {
            if (event->GetId() == id) {
                return event;
            }
        }
        return nullptr;
    }
};

TEST_F(EventManagerTest, TheFilesComeThroughTheIndexAndTheirEventsAreOfferedInTheirWindowAndLevelRange) {
    PublishIndex();
    // In hours from now, "missed" ran from -100 to -76, "open" runs from -1 to 47, "later" from 60
    // to 84 and "run" from 100 to 124. No two windows overlap, so none is skipped for that.
    Publish(EventManager::CollectConfigFile, File({FileEvent("missed", Hours(-100), 24, "target", "keys"),
                                                   FileEvent("open", Hours(-1), 48, "target", "keys"),
                                                   FileEvent("later", Hours(60), 24, "target", "keys")},
                                                  3, 10));
    Publish(EventManager::StrikeFiveConfigFile, File({FileEvent("run", Hours(100), 24, "pack", "full")}));
    Start();
    // The files may come before the clock; the missed event ends at the first actualisation on the trusted time.
    ASSERT_TRUE(StepUntil([] { return !Events().GetEndedIds().empty(); }, 20));

    EXPECT_THAT(Ids(Events().GetAllEvents()), UnorderedElementsAre("open", "later", "run"));
    EXPECT_THAT(Events().GetEndedIds(), ElementsAre("missed")) << "its end passed before it was offered";
    EXPECT_THAT(CurrentIds(), IsEmpty()) << "the first level is below the range";
    const auto open = std::dynamic_pointer_cast<EventCollectItemOnLevel>(Find("open"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Coverage, 100) << "an empty coverage offers it always";
    EXPECT_EQ(open->TargetCount, 10) << "read from its text";
    EXPECT_EQ(open->GetPushStartTitleId(), "ui.events.push.start.title");
    // The condition in the file asks for at least one life and fewer than five items, and this
    // event has counted none yet.
    EXPECT_EQ(open->GetProbability(1), 2.5f);
    EXPECT_NE(open->GetSkin(), nullptr);
    // Both rewards in the file consist of coins alone, hence a single item.
    EXPECT_EQ(open->GetCustomReward(false)->Items.size(), 1u);
    EXPECT_EQ(Events().GetCurrentConfigVersion(), "v7");

    // Saved levels count from 0 and the range from 1: with 3 to 10, the saved level 2 is the
    // player's third and the first to be offered the event, and 9 is the tenth and the last.
    const std::vector<std::pair<int, bool>> levels = {{1, false}, {2, true}, {9, true}, {10, false}};
    for (const auto& [savedLevel, offered] : levels) {
        Storage().SetCurrentLevel(savedLevel);
        // A new saved level changes the offer only once the events are actualised.
        Events().ActualizeEvent(false);
        EXPECT_EQ(CurrentIds() == std::vector<std::string>{"open"}, offered) << "saved level " << savedLevel;
    }
    // The saved level is 10 by now, outside the range of "open", and the event is still listed:
    // this list goes by time and not by level.
    EXPECT_THAT(Ids(Events().GetAllActualEvent()), ElementsAre("open", "later", "run"));
}

TEST_F(EventManagerTest, AnActivatedEventKeepsItsProgressAcrossAKillAndAClosedIdNeverComesBack) {
    PublishIndex();
    Publish(EventManager::CollectConfigFile, File({FileEvent("open", Hours(-1), 48, "target", "keys")}));
    Start();
    ASSERT_TRUE(WaitForEvents(1));
    ActivateIfPlanned("open");
    ASSERT_EQ(Find("open")->GetEventState(), EEventState::Active);
    // A few minutes are allowed, since the clock goes on while the game starts and the files
    // arrive.
    EXPECT_NEAR((Find("open")->GetActivateDate() - ServerNow()).TotalMinutes(), 0, 5);
    EXPECT_TRUE(Events().IsEventActive<IEventCollectItemOnLevel>());
    EXPECT_FALSE(Events().IsEventActive<IEventStrikeFive>());
    Events().CollectItems("open", 4);
    // An id that the manager does not hold is passed over, so the count of "open" stays at 4.
    Events().CollectItems("elsewhere", 4);

    RestartAfter(600);
    ASSERT_TRUE(WaitForEvents(1));
    const auto open = std::dynamic_pointer_cast<IEventCollectItemOnLevel>(Find("open"));
    ASSERT_NE(open, nullptr);
    // The file is read again after the restart and lists the event with no progress, so the saved
    // one has to win over it.
    EXPECT_EQ(open->GetCurrentCount(), 4);
    EXPECT_EQ(Find("open")->GetEventState(), EEventState::Active);
    EXPECT_EQ(Events().GetEventForType(EEventType::CollectItemOnLevel), Find("open"));

    // The state is set by hand, as neither the goal of ten nor the 48 hours have been reached.
    Find("open")->SetEventState(EEventState::Ended);
    Events().CloseEvent("open");
    EXPECT_THAT(Ids(Events().GetAllEvents()), IsEmpty());
    EXPECT_THAT(Storage().GetEndedEventsIds(), ElementsAre("open")) << "stored with the close, before any other save";
    // Closing it a second time must neither throw nor record the id twice; the list checked after
    // the restart holds it once.
    Events().CloseEvent("open");

    RestartAfter(60);
    StepSeconds(5);
    // Its window is still open at this point, so the recorded id alone keeps it out.
    EXPECT_EQ(Find("open"), nullptr) << "the file still lists it, but it ran once";
    EXPECT_THAT(Events().GetEndedIds(), ElementsAre("open"));
}

TEST_F(EventManagerTest, AForceClosedActiveEventIsClosedAndRecordedWhileAPlannedOneWaits) {
    Start();
    Events().OnConfigurationLoaded(
        File({FileEvent("open", Hours(-1), 24, "target", "keys"), FileEvent("later", Hours(30), 24, "target", "keys")}),
        EEventType::CollectItemOnLevel);
    ActivateIfPlanned("open");

    // This file closes both ids by force. "open" is active, so it is closed and recorded as ended;
    // "later" has not begun, so it stays in the list as planned, though its id is on the black
    // list.
    Events().OnConfigurationLoaded(
        File({FileEvent("later", Hours(30), 24, "target", "keys")}, 0, 100, {"open", "later"}),
        EEventType::CollectItemOnLevel);
    EXPECT_THAT(Ids(Events().GetAllEvents()), ElementsAre("later"));
    EXPECT_EQ(Find("later")->GetEventState(), EEventState::Planned);
    EXPECT_THAT(Events().GetEndedIds(), ElementsAre("open"));
    EXPECT_THAT(Storage().GetBlackListEvents(), ElementsAre("open", "later"));

    // This file closes nothing by force, yet the black list still holds both ids at the end: a new
    // file adds to it and does not replace it.
    Events().OnConfigurationLoaded(File({FileEvent("open", Hours(-1), 24, "target", "keys")}),
                                   EEventType::CollectItemOnLevel);
    EXPECT_EQ(Find("open"), nullptr) << "a closed id is never added again";

    // Turning the test on empties the list of events but leaves the ended ids and the black list,
    // so what is over does not come back with the next file.
    ABTestEvent().Toggle(true, GetContainer());
    EXPECT_THAT(Ids(Events().GetAllEvents()), IsEmpty()) << "the events test drops the player's events";
    EXPECT_THAT(Events().GetEndedIds(), ElementsAre("open"));
    EXPECT_THAT(Storage().GetBlackListEvents(), ElementsAre("open", "later"));
}

TEST_F(EventManagerTest, AShortRunIsSkippedAndABrokenFileLeavesTheEventsAsTheyWere) {
    Start();
    // "short" has three levels instead of five, and "overlap" would begin at hour 10 while "full"
    // runs until hour 23. Each is skipped with an error of its own, and the rest of the file is
    // still used.
    Events().OnConfigurationLoaded(
        File({FileEvent("short", Hours(-1), 24, "pack", "short"), FileEvent("full", Hours(-1), 24, "pack", "full"),
              FileEvent("overlap", Hours(10), 24, "pack", "full")}),
        EEventType::StrikeFive);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("short"), HasSubstr("Events overlap, event overlap skip")));
    EXPECT_THAT(Ids(Events().GetAllEvents()), ElementsAre("full"));

    ActivateIfPlanned("full");
    EXPECT_EQ(Events().GetCurrentActiveEventWithLevels(), Find("full"));
    // Two wins move the run from place 0 to place 2, which is level 103 in a run of 101 to 105.
    // The levels begin at 101 so that a mix-up of place and number shows.
    Events().Strike5LevelDone();
    Events().Strike5LevelDone();
    const auto run = std::dynamic_pointer_cast<EventStrikeFive>(Find("full"));
    EXPECT_EQ(run->GetCurrentLevel(), 103);
    Events().ResetEventProgress(run);
    EXPECT_EQ(run->GetCurrentLevelIndex(), 0);
    // The first attempt counts as 1, so a reset makes it 2.
    EXPECT_EQ(run->GetEventAttempt(), 2);
    // With no event given, the reset does nothing.
    Events().ResetEventProgress(nullptr);

    // Unlike a short pack, a pack or a target that the file does not define rejects the whole
    // file, just as text that is not JSON does.
    for (const std::string& broken :
         {std::string("{not json"), File({FileEvent("lost", Hours(-1), 24, "pack", "missing")}),
          File({FileEvent("unknown_skin", Hours(-1), 24, "target", "nobody")})}) {
        Events().OnConfigurationLoaded(broken, EEventType::StrikeFive);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Event config broken, clear local data"))) << broken;
    }
    EXPECT_THAT(Ids(Events().GetAllEvents()), ElementsAre("full"));
    // The run kept its object and its progress through all three broken files.
    EXPECT_EQ(run->GetEventAttempt(), 2);
}

TEST_F(EventManagerTest, RestoringDropsWhatCannotBeReadOrShownAndKeepsTheRest) {
    Start();
    const auto kept = std::make_shared<EventCollectItemOnLevel>();
    kept->Id = "kept";
    kept->SkinName = "keys";
    // A highest level of 0 would offer the event to nobody; the repair checked further down has to
    // replace it.
    kept->MaxLevel = 0;
    const auto unskinned = std::make_shared<EventStrikeFive>();
    unskinned->Id = "unskinned";
    unskinned->SkinName = "gone";
    const auto plain = std::make_shared<GenericEvent>();
    plain->Id = "plain";
    plain->SkinName = "keys";
    // The two kinds share the fields of their base, so one loop sets both. Starting in three days,
    // they are still to come whenever the test looks at them.
    for (GenericEvent* event : std::initializer_list<GenericEvent*>{kept.get(), plain.get()}) {
        event->StartDate = ServerNow().AddDays(3);
        event->TimeDuration = TimeSpan::FromDays(1);
    }
    const auto periodic = std::make_shared<EventPeriodicallyCollectItem1>();
    periodic->Id = "periodic";
    periodic->SkinName = "keys";
    periodic->TimeDuration = TimeSpan::FromDays(1);
    Storage().SetRunningEvent({kept, unskinned, plain, periodic});
    Events().Reload();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Skin gone no found")));
    EXPECT_THAT(Ids(Events().GetAllEvents()), ElementsAre("kept", "plain", "periodic"));
    Events().ActivateEvent("periodic");
    Find("periodic")->SetEventState(EEventState::Ended);
    Events().CloseEvent("periodic");
    EXPECT_THAT(Events().GetEndedIds(), ElementsAre("periodic")) << "an older collect kind runs like the others";
    EXPECT_EQ(Find("kept")->GetMaxLevel(), 0) << "repaired only when the game starts";
    RestartAfter(60);
    // Whatever the restart logged is taken and dropped here, so that the last check of the errors
    // sees just the one it provokes.
    TakeErrors();
    EXPECT_EQ(Find("kept")->GetMaxLevel(), EventManager::RepairedMaxLevel);
    // The bare base kind can be restored and listed, but the manager has no way to run it, so
    // activating and closing it both throw.
    EXPECT_THROW(Events().ActivateEvent("plain"), EventActivateException);
    Find("plain")->SetEventState(EEventState::Ended);
    EXPECT_THROW(Events().CloseEvent("plain"), EventCloseException);

    // Text that is no list of events is logged under its key and leaves the manager with an empty
    // list instead of stopping the game.
    Storage().Set("running_events", std::string("no events here"));
    Events().Reload();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("running_events")));
    EXPECT_THAT(Ids(Events().GetAllEvents()), IsEmpty());
}

TEST_F(EventManagerTest, TheMenuActivatesOneOfferedEventAndEndsEachWhenItsGoalOrItsTimeIsOver) {
    PublishIndex();
    Publish(EventManager::CollectConfigFile, File({FileEvent("keys", Hours(-1), 72, "target", "keys")}));
    Publish(EventManager::StrikeFiveConfigFile, File({FileEvent("run", Hours(-1), 24, "pack", "full")}));
    Start();
    // Both files must have arrived and the menu must have made its choice before the states mean
    // anything.
    ASSERT_TRUE(StepUntil(
        [] { return Events().GetAllEvents().size() == 2 && Get<EventLifecycleHandler>().HasActivated(); }, 20));
    std::vector<std::string> achievements;
    // Subscribed before the goal is met below, as a signal fired earlier would be missed.
    Bus().Subscribe<AchievementEventSignal>(this, [&achievements](const AchievementEventSignal& signal) {
        achievements.push_back(std::string(Engine::EnumName(signal.EventType)) + " " + signal.Param.at(0));
    });
    // Reads the manager anew at each call, so one helper serves before and after every step.
    const auto states = [] {
        std::vector<std::string> texts;
        for (const auto& event : Events().GetAllEvents()) {
            texts.push_back(event->GetId() + " " + std::string(Engine::EnumName(event->GetEventState())));
        }
        return texts;
    };
    EXPECT_THAT(states(), UnorderedElementsAre("keys Active", "run Planned")) << "one activation for each visit";

    // A count other than 0 is stored first; without it the check for 0 below would hold even if
    // nothing were reset.
    Storage().SetCollectEventItem(4);
    // Ten is the whole goal of the "keys" target, so the event ends at once, although about 71 of
    // its 72 hours are left.
    Events().CollectItems("keys", 10);
    EXPECT_THAT(states(), UnorderedElementsAre("keys Ended", "run Planned")) << "its goal is met with time left";
    EXPECT_THAT(achievements, ElementsAre("EventWon keys"));
    EXPECT_EQ(Storage().GetCollectEventItem(), 0);
    Events().CloseEvent("keys");
    Events().CloseEvent("keys");
    EXPECT_THAT(states(), ElementsAre("run Planned"));

    RestartAfter(60);
    ASSERT_TRUE(StepUntil([] { return Get<EventLifecycleHandler>().HasActivated(); }, 20));
    EXPECT_THAT(states(), ElementsAre("run Active")) << "the next visit activates the other";

    // Two days are more than the 23 hours or so that the run had left.
    RestartAfter(2 * 24 * 3600);
    ASSERT_TRUE(StepUntil([&states] { return states() == std::vector<std::string>{"run Ended"}; }, 20))
        << "its time ran out before its levels were won";
    // The run has ended but nobody has closed it, so its id is not recorded yet.
    EXPECT_THAT(Events().GetEndedIds(), ElementsAre("keys"));
}

}  // namespace
}  // namespace Game
