#include "engine/data/format.h"
#include "level/states/game_manager.h"
#include "meta/events/event_lifecycle_handler.h"
#include "meta/events/event_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/win/win_window.h"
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
        Backend.PutContent(std::string("1.0.0.0/common/") + EventManager::CollectConfigFile, EventFile(15));
        PointsAtTheDailyRewards = true;
    }

    /// The event is offered from the level of that number on.
    std::string EventFile(int minLevel) const {
        const Engine::DateTime start = Engine::DateTime::FromUnixMilliseconds(Backend.Now.load()).AddHours(-1);
        return Format(R"({{
            "version": "v1",
            "common": {{"player_level": {{"min": {1}, "max": 100}}, "levels_count": "5",
                        "push_data": [{{"type": "OnStart", "title_id": "ui.events.push.start.title",
                                        "text_id": "ui.events.push.start.text"}},
                                      {{"type": "OnReturn", "title_id": "ui.events.push.return.title",
                                        "text_id": "ui.events.push.return.text"}}]}},
            "targets": [{{"name": "keys", "skin": "keys", "item_type": "Key", "count": "10",
                         "probablitity": [{{"condition": "", "probability": 2}}]}}],
            "reward_groups": [{{"group": "nobody", "rewards": [{{"name": "win", "coins": 300}}]}}],
            "events": [{{"id": "keys_jump", "start_date": "{0}", "duration_h": 48, "target": "keys",
                         "coverage": "", "is_custom_reward": "True",
                         "event_rewards": {{"complete_reward": "win", "consolation_reward": []}}}}],
            "force_closed": []
        }})",
                      start.ToString("dd-MM-yyyy HH:mm"), minLevel);
    }

    static bool IsTipShowing() { return Get<WindowManager>().IsShowingWindow<MenuTutorialWindow>(); }
    static bool IsEventShowing() { return Get<MenuWindowManager>().IsShowingWindow<EventCollectWindow>(); }
    static bool IsStoryShowing() { return Get<WindowManager>().IsShowingWindow<DialogueWindow>(); }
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

// The story goes on after the first level on the home screen; the event that this visit offers waits for its end
// instead of opening under its lines, which speak of the lane and not of the event.
TEST_F(EventAfterTipsTest, TheActivatedEventsWindowWaitsUntilTheStoryAfterTheFirstLevelEnds) {
    Backend.PutContent(std::string("1.0.0.0/common/") + EventManager::CollectConfigFile, EventFile(2));
    Start();
    ASSERT_FALSE(Get<EventLifecycleHandler>().HasActivated()) << "the event was offered below its level";
    PlayFromHome();
    WinTheFirstLevel();
    auto& win = Get<GameWindowManager>().GetWindow<WinWindow>();
    ASSERT_TRUE(StepUntil([&win] { return win.IsShowing(); }, 20));
    // The window steps through its rewards, one press of Continue each, and then goes home.
    const auto isHome = [] { return Get<GameManager>().GetCurrentState() == GameState::Menu; };
    UIButton2022& next = Part(win, "Window/Continue").RequireComponent<UIButton2022>();
    for (int press = 0; press < 10 && !isHome(); ++press) {
        (void)StepUntil([&next] { return next.Interactable(); }, 10);
        ClickOn(next.Object());
        (void)StepUntil(isHome, 3);
    }
    ASSERT_TRUE(StepUntil(isHome, 20));
    ASSERT_TRUE(StepUntil(IsStoryShowing, 10)) << "no story after the first level";
    ASSERT_TRUE(StepUntil([] { return Get<EventLifecycleHandler>().HasActivated(); }, 20)) << "no event was offered";
    EXPECT_FALSE(StepUntil(IsEventShowing, 3)) << "the event's window opened under the story";

    ReadTheStory();
    EXPECT_TRUE(StepUntil(IsEventShowing, 5)) << "the event's window never opened after the story";
}

}  // namespace
}  // namespace Game
