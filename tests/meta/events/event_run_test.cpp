/*
 * Plays timed events through the whole game: the local server publishes a calendar, the event
 * manager plans and activates what it lists, and the menu offers it to the player. Time moves
 * mostly by restarting the game after a number of seconds, so each restart also checks what the
 * save kept. The tests set the player's level first and then wait for the state they need, as the
 * calendar reaches the manager only after some steps. One test cuts the server off to show what
 * happens when only the device's clock is left.
 */
#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"
#include "meta/chests/chest_manager.h"
#include "meta/events/event_lifecycle_handler.h"
#include "meta/events/event_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/events/event_collect_window.h"
#include "ui/menu/home/hs_event_button.h"
#include "ui/menu/home/hs_events_scroll.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;

/// The shipped game over its own server, whose calendar publishes the events, with the server's clock moved on.
class EventRunTest : public Testing::LoopTest {
protected:
    // Runs before the body of each test, so the content and the server's time are in place when
    // Start loads the game.
    EventRunTest() {
        Backend.PutShippedContent("1.0.0.0/common/available_configs.json");
        Backend.PutShippedContent("events/calendar.json");
        // A Sunday noon: the week's collect event is over and the next starts at midnight.
        Backend.Now = DateTime(2027, 2, 28, 12).ToUnixMilliseconds();
    }

    static EventManager& Events() { return Get<EventManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    // Gives null for an id the manager does not hold. The tests look an event up again after each
    // restart instead of keeping the pointer, since the game has loaded its events anew.
    static std::shared_ptr<IEvent> Find(const std::string& id) {
        for (const auto& event : Events().GetAllEvents()) {
            if (event->GetId() == id) {
                return event;
            }
        }
        return nullptr;
    }

    // Looks the event up afresh at each step, so it may appear, or be replaced, while waiting. The
    // result must be checked: a test that went on after a timeout would dereference null.
    [[nodiscard]] bool WaitForState(const std::string& id, EEventState state) {
        return StepUntil([&] { return Find(id) && Find(id)->GetEventState() == state; }, 20);
    }
};

TEST_F(EventRunTest, ACollectEventIsPlannedRunsKeepsItsKeysAcrossAKillEndsAndIsClosedOnce) {
    const std::string id = "keys_20270301";
    Start();
    Storage().SetCurrentLevel(1);
    // Saved by hand so that the level is there for the next session to load.
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    ASSERT_TRUE(WaitForState(id, EEventState::Planned));
    EXPECT_THAT(*Events().GetCurrentEvents(), IsEmpty()) << "it starts at midnight";

    // From a minute past noon on Sunday, 13 hours lead to about one in the morning on Monday, 1
    // March, just inside the new event.
    RestartAfter(13 * 3600);
    ASSERT_TRUE(WaitForState(id, EEventState::Active)) << "the menu activates it as it becomes current";
    EXPECT_TRUE(Get<EventLifecycleHandler>().HasActivated());
    Events().CollectItems(id, 7);

    RestartAfter(3600);
    ASSERT_TRUE(WaitForState(id, EEventState::Active));
    const auto keys = std::dynamic_pointer_cast<IEventCollectItemOnLevel>(Find(id));
    EXPECT_EQ(keys->GetCurrentCount(), 7) << "kept across the kill";
    EXPECT_EQ(keys->GetMaximumCount(), 30);

    // Six days on it is early Sunday, 7 March: this week's event is over and the next has not
    // begun.
    RestartAfter(6 * 24 * 3600);
    ASSERT_TRUE(WaitForState(id, EEventState::Ended)) << "its time is over";
    // Has to be asked before the event is closed, because Find gives null afterwards.
    const std::vector<ChestSetItem> consolation = Get<ChestManager>().GetEventConsolation(*Find(id));
    ASSERT_THAT(consolation, SizeIs(1));
    EXPECT_EQ(consolation[0].Count, 30) << "seven keys of thirty earn the smallest consolation";
    Events().CloseEvent(id);
    // The second call has nothing left to close and must pass without harm.
    Events().CloseEvent(id);
    EXPECT_EQ(Find(id), nullptr);

    RestartAfter(60);
    StepSeconds(5);
    EXPECT_EQ(Find(id), nullptr) << "the server still lists it, but a closed id never comes back";
    EXPECT_THAT(Events().GetEndedIds(), Contains(id));
    // Also shows that the calendar was read in this session, so the closed event is missing
    // because of its id and not because nothing has arrived yet.
    EXPECT_NE(Find("keys_20270308"), nullptr) << "the next week's is planned";
}

TEST_F(EventRunTest, OnAClockThatIsNotTrustedARunningEventOutlivesItsTimeAndPaysNothing) {
    const std::string id = "keys_20270301";
    Start();
    Storage().SetCurrentLevel(1);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    RestartAfter(13 * 3600);
    ASSERT_TRUE(WaitForState(id, EEventState::Active));
    // Taken while the server's time is still known. The subtraction moves the value to the base of
    // the wall clock, which is set in milliseconds, hence the factor of 1000 below.
    const double closedAt = Get<NetworkTimeManager>().GetTotalSeconds() - NtpTime::SecondsFrom1990To1970;

    // A week later by the device's clock, past the event's end, with the server out of reach.
    Restart();
    const auto nextWeek = static_cast<std::int64_t>((closedAt + 7 * 24 * 3600) * 1000);
    // Clock and connection are both changed before the project loads; a load that reached the
    // server would get trusted time and end the event.
    Engine::Runtime::Get<Engine::Clock>().SetWallClock(nextWeek);
    Testing::LocalBackend::Disconnect();
    LoadProject();
    SettleInTheMenu();
    StepSeconds(5);
    ASSERT_FALSE(Get<NetworkTimeManager>().IsTrustedTime());
    ASSERT_NE(Find(id), nullptr);
    EXPECT_EQ(Find(id)->GetEventState(), EEventState::Active) << "the device's clock does not end it";
    const std::vector<HSEventButton*>& entries = Get<HSEventsScroll>().GetEventButtons();
    ASSERT_THAT(entries, SizeIs(1));
    EXPECT_NE(TextOf(*entries.front()->Object().Find("Timer/Value")), Get<LocalizationSystem>()._("ui.common.claim"));

    auto& menu = Get<MenuWindowManager>();
    // The menu may already have opened this window by itself, so it is shown only when it is not
    // up.
    if (!menu.IsShowingWindow<EventCollectWindow>()) {
        menu.Show<EventCollectWindow>({EventCollectWindow::WindowParams{{Find(id)}}});
    }
    StepSeconds(1);
    auto& window = menu.GetWindow<EventCollectWindow>();
    ASSERT_TRUE(window.IsShowing());
    EXPECT_FALSE(Part(window, "Continue").IsActiveSelf()) << "no chest is offered on the device's clock";
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
    TakeErrors();
}

TEST_F(EventRunTest, TheQASettingBringsTodaysSeasonalEvent) {
    // The shipped index leaves the seasonal files out; the calendar lists the one asked for on demand.
    Start();
    Storage().SetCurrentLevel(5);
    Events().SetSeasonalEventOnDemand(true);
    // The id carries the server's current day, 28 February 2027, so it changes with the time set
    // in the fixture.
    ASSERT_TRUE(StepUntil([] { return Find("lantern_20270228_qa") != nullptr; }, 20));
    const auto lantern = std::dynamic_pointer_cast<IEventHalloween>(Find("lantern_20270228_qa"));
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(lantern->GetTargetCharacter(), EEventHalloweenCharacter::Butler);
    EXPECT_THAT(lantern->GetAllLevels(), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(StepUntil([this] { return HasLogged("Preload data for level 0 Halloween"); }, 10))
        << "its first level's pack is asked for";
    TakeErrors();
}

}  // namespace
}  // namespace Game
