#include "meta/events/event_lifecycle_handler.h"
#include "meta/events/event_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/meta/events/event_files.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/menu/events/event_collect_window.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {
namespace {

/// A returning player who has jumped to a level where both the daily rewards and a collect event open, over the
/// game's own server. The event is offered from level 15 on, so the first visit to the menu does not take it.
class EventAfterTipsTest : public Testing::LoopTest {
protected:
    EventAfterTipsTest() {
        Backend.PutContent("1.0.0.0/common/available_configs.json", R"({"available_configs": ["events_collect"]})");
        OfferTheEventFrom(15);
        PointsAtTheDailyRewards = true;
    }

    void OfferTheEventFrom(int level) {
        Backend.PutContent(std::string("1.0.0.0/common/") + EventManager::CollectConfigFile, EventFile(level));
    }

    /// A collect event of ten keys that began an hour ago and runs for two days.
    std::string EventFile(int minLevel) const {
        const Engine::DateTime start = Engine::DateTime::FromUnixMilliseconds(Backend.Now.load()).AddHours(-1);
        return Testing::EventFile({Testing::FileEvent("keys_jump", start, 48)}, {.MinLevel = minLevel}).ToString();
    }

    static bool IsStoryShowing() { return Get<WindowManager>().IsShowingWindow<DialogueWindow>(); }
    static bool IsTipShowing() { return Get<WindowManager>().IsShowingWindow<MenuTutorialWindow>(); }
    static bool IsEventShowing() { return Get<MenuWindowManager>().IsShowingWindow<EventCollectWindow>(); }
};

// The daily rewards' tip comes first on the home screen and shades it; the window of the event that the menu
// activates by itself waits until the tip is answered instead of opening under its shade, where it would take no tap.
TEST_F(EventAfterTipsTest, TheActivatedEventsWindowWaitsUntilTheDailyRewardsTipIsAnswered) {
    Start();
    ASSERT_FALSE(Get<EventLifecycleHandler>().HasActivated()) << "the event was offered below its level";
    Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(20);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    ASSERT_TRUE(StepUntil(IsTipShowing, 5));
    ASSERT_TRUE(StepUntil([] { return Get<EventLifecycleHandler>().HasActivated(); }, 20)) << "no event was offered";
    EXPECT_FALSE(StepUntil(IsEventShowing, 5)) << "the event's window opened under the tip";
    EXPECT_TRUE(IsTipShowing());

    PressBack();
    ASSERT_TRUE(StepUntil([] { return !IsTipShowing(); }, 3));
    EXPECT_TRUE(StepUntil(IsEventShowing, 5)) << "the event's window never opened after the tip";
}

/// A returning player who won the first level and closed the game before its story was told: the next start tells it
/// on the home screen, as the menu activates the event offered to players of the second level on.
class EventAfterStoryTest : public EventAfterTipsTest {
protected:
    EventAfterStoryTest() {
        OfferTheEventFrom(2);
        PointsAtTheDailyRewards = false;
    }
};

// The story's window lies above the menu's: an event window opened beneath it would take the tap meant for the story,
// or give its own to the story. It waits until the story is told.
TEST_F(EventAfterStoryTest, TheActivatedEventsWindowWaitsUntilTheStoryAfterTheLevelIsTold) {
    Start();
    ASSERT_FALSE(Get<EventLifecycleHandler>().HasActivated()) << "the event was offered below its level";
    Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(1);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    ASSERT_TRUE(StepUntil(IsStoryShowing, 5)) << "no story after the first level";
    ASSERT_TRUE(StepUntil([] { return Get<EventLifecycleHandler>().HasActivated(); }, 20)) << "no event was offered";
    EXPECT_FALSE(StepUntil(IsEventShowing, 5)) << "the event's window opened beneath the story";

    ReadTheStory();
    EXPECT_TRUE(StepUntil(IsEventShowing, 5)) << "the event's window never opened after the story";
}

}  // namespace
}  // namespace Game
