/*
 * Follows local notifications from the plan to the desktop platform. Lives, daily rewards and
 * events add or remove entries in the plan held by the notification system; pausing the
 * application writes the plan to the save and posts it, and resuming withdraws what was posted but
 * keeps the plan. The fixture therefore offers both sides, the planned entries by id and the
 * platform's pending and shown counts. The hour shifting is a static function and is tested
 * without a game.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "level/states/game_state_signals.h"
#include "meta/daily/daily_rewards_manager.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_strike_five.h"
#include "meta/lives/energy_manager.h"
#include "save/storage/save_storage.h"
#include "services/notifications/desktop_notification_platform.h"
#include "social/notifications/android_local_notification_system.h"
#include "social/notifications/local_notification_signals.h"
#include "tests/social/social_game_test.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::Json;

// With hours 10 to 20, 7:30 moves to 10:30 on the same day and 21:15 to 10:15 on the next, keeping
// the minutes. The hour alone decides, so 20:45 stays although it is past 20:00; 23:59 on the last
// day of a year crosses into the new one.
TEST(LocalNotificationHoursTest, ATimeOutsideTheHoursMovesToTheNextMinHour) {
    const std::pair<DateTime, DateTime> cases[] = {
        {{2030, 3, 4, 7, 30}, {2030, 3, 4, 10, 30}},  {{2030, 3, 4, 0, 5, 9}, {2030, 3, 4, 10, 5, 9}},
        {{2030, 3, 4, 21, 15}, {2030, 3, 5, 10, 15}}, {{2030, 12, 31, 23, 59}, {2031, 1, 1, 10, 59}},
        {{2030, 3, 4, 20, 45}, {2030, 3, 4, 20, 45}}, {{2030, 3, 4, 10, 0}, {2030, 3, 4, 10, 0}},
    };
    for (const auto& [time, shifted] : cases) {
        EXPECT_EQ(AndroidLocalNotificationSystem::ShiftIntoHours(time, 10, 20), shifted) << time.ToString();
    }
}

class LocalNotificationsTest : public Testing::SocialGameTest {
protected:
    static AndroidLocalNotificationSystem& Notifications() { return Get<AndroidLocalNotificationSystem>(); }

    // Keeps the order of the plan, which the ElementsAre checks below depend on.
    static std::vector<std::string> PlannedIds() {
        std::vector<std::string> ids;
        for (const auto& [id, notification] : Notifications().GetPlanned()) {
            ids.push_back(id);
        }
        return ids;
    }

    // Throws for an id that is not planned, so a missing entry fails the test with its name
    // instead of being compared as an empty one.
    static const Services::PlatformNotification& Planned(const std::string& id) {
        for (const auto& [plannedId, notification] : Notifications().GetPlanned()) {
            if (plannedId == id) {
                return notification;
            }
        }
        throw std::out_of_range("Not planned: " + id);
    }

    // A cast to a reference throws std::bad_cast if the platform is of another kind.
    static Services::DesktopNotificationPlatform& Desktop() {
        return dynamic_cast<Services::DesktopNotificationPlatform&>(Notifications().GetPlatform());
    }
};

TEST_F(LocalNotificationsTest, LivesAndTheDailyRewardPlanTheirsAndTheTableIsPostedOnlyInTheBackground) {
    // Past the level from which the daily rewards are offered; all five lives.
    Load(Json::Object({{"current_lvl", "6"}}));
    EXPECT_THAT(PlannedIds(), IsEmpty());

    EnergyManager& lives = Get<EnergyManager>();
    lives.SpendEnergy();
    lives.SpendEnergy();
    EXPECT_THAT(PlannedIds(), IsEmpty()) << "three of five lives are more than half";
    // The third life spent leaves two of five, less than half, and that plans the reminder.
    lives.SpendEnergy();
    EXPECT_THAT(PlannedIds(), ElementsAre("energyrestored"));
    lives.SpendEnergy();
    lives.SpendEnergy();
    // No life for a level: the spare lives in the store are the quicker way back.
    EXPECT_THAT(PlannedIds(), ElementsAre("energyrestored", "energyrestored_storage"));
    EXPECT_EQ(Planned("energyrestored").Title, "Your lives are full");
    EXPECT_EQ(Planned("energyrestored").IntentData, "energyrestored");

    DailyRewardsManager& daily = Get<DailyRewardsManager>();
    ASSERT_TRUE(daily.IsUnlocked());
    daily.Open();
    // The expected time goes through the same shift to 10–20 hours as the planned one, so the
    // check holds at whatever time of day the test runs.
    const DateTime restore = AndroidLocalNotificationSystem::ShiftIntoHours(daily.GetRestoreTime(), 10, 20);
    EXPECT_THAT(PlannedIds(),
                ElementsAre("energyrestored", "energyrestored_storage", "dailyreward", "dailyreward_plus_24"));
    EXPECT_EQ(Planned("dailyreward").FireTime.ToUtc().Hour(), restore.ToUtc().Hour());
    // Open again: the first reminder goes, the one a day later stays.
    daily.SetRestored();
    EXPECT_THAT(PlannedIds(), ElementsAre("energyrestored", "energyrestored_storage", "dailyreward_plus_24"));

    // Pausing is what writes the record and posts: three planned entries become three pairs in the
    // save and three pending on the platform.
    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_EQ(Save().GetPlannedNotifications(),
              "energyrestored | energyrestored, energyrestored_storage | energyrestored_storage, "
              "dailyreward_plus_24 | dailyreward_plus_24");
    EXPECT_EQ(Desktop().GetPendingCount(), 3);

    // Back in the game: everything posted is withdrawn, and the plan stays for the next time.
    Bus().Fire(ApplicationPauseSignal{false});
    EXPECT_EQ(Desktop().GetPendingCount(), 0);
    // The three entries are still planned though nothing is pending, so another pause could post
    // them again.
    EXPECT_EQ(PlannedIds().size(), 3);
}

// A kind of event that calls the player back must bring its texts: one without them is an error and plans nothing,
// while the other running event still plans its return.
TEST_F(LocalNotificationsTest, ARunningEventWithoutItsReturnTextsIsAnErrorAndPlansNothing) {
    Load(Json::Object({{"current_lvl", "6"}}));
    const DateTime now = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();
    auto keys = std::make_shared<EventCollectItemOnLevel>();
    keys->Id = "keys";
    keys->SkinName = "keys";
    keys->EventType = EEventType::CollectItemOnLevel;
    // The keys event gets the texts for its return; the strike event below is left without
    // PushData, which is what causes the error.
    keys->PushData = {{.Type = EEventPushDataType::OnReturn,
                       .TitleId = "ui.events.push.return.title",
                       .TextId = "ui.events.push.return.text"}};
    auto strike = std::make_shared<EventStrikeFive>();
    strike->Id = "strike";
    strike->SkinName = "strike5";
    strike->EventType = EEventType::StrikeFive;
    // The casts give both list elements one type, which the loop needs to deduce its list.
    for (GenericEvent* event : {static_cast<GenericEvent*>(keys.get()), static_cast<GenericEvent*>(strike.get())}) {
        event->EventState = EEventState::Active;
        event->StartDate = now.AddHours(-1);
        // Started an hour ago and 49 hours long, each event has 48 hours left, so a reminder 24
        // hours from now still falls inside it.
        event->TimeDuration = Engine::TimeSpan::FromHours(49);
    }
    Save().SetRunningEvent({keys, strike});
    // The events were put straight into the save, so the manager has to read them again before
    // anything is planned.
    Get<EventManager>().Reload();

    EXPECT_THAT(PlannedIds(), Contains("24_hour_return"));
    EXPECT_THAT(PlannedIds(), Not(Contains("strike_5_return")));
    // The message names the event by id and type, so it can be told which of the two failed.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Event, ReturnTextId Or ReturnTitleId is Null: strike (StrikeFive)")));
}

TEST_F(LocalNotificationsTest, OneThatFallsDueInTheBackgroundIsSkippedWithOneWarningWhereNoDesktopServiceAnswers) {
    Load();
    // Nothing planned: the background writes no record and posts nothing.
    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_EQ(Save().GetPlannedNotifications(), "");
    EXPECT_EQ(Desktop().GetPendingCount(), 0);
    Bus().Fire(ApplicationPauseSignal{false});

    const DateTime later = Time::LocalNow().AddHours(30);
    Notifications().ScheduleNotification("first", "A", "a", later);
    Notifications().ScheduleNotification("second", "B", "b", later);
    // Scheduling an id again replaces its entry: the title becomes "C" and the plan still holds
    // two.
    Notifications().ScheduleNotification("first", "C", "c", later.AddMinutes(1));
    EXPECT_EQ(Planned("first").Title, "C");
    EXPECT_EQ(PlannedIds().size(), 2);
    Bus().Fire(ApplicationPauseSignal{true});
    ASSERT_EQ(Desktop().GetPendingCount(), 2);

    // No desktop session answers at this address, so no notification service does.
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string previous = session ? session : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (DataFolder.Path() / "no-bus").string()).c_str(), 1);
    // A day past the due time covers both entries, including "first", which is due a minute later
    // than "second".
    Desktop().Update(later.AddDays(1));
    // The environment belongs to the whole process, so it is put back for later tests. A variable
    // that was unset is removed, since an empty value is not the same as none.
    if (session) {
        setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    EXPECT_EQ(Desktop().GetPendingCount(), 0);
    EXPECT_EQ(Desktop().GetShownCount(), 0);
    // Two notifications fell due, yet the warning is logged once; both left the pending list
    // without being counted as shown.
    EXPECT_EQ(CountLogged("Notifications cannot be shown on this desktop"), 1);
}

}  // namespace
}  // namespace Game
