/*
 * Reads the HUD of the first level the way it is drawn, from the text objects below its panels,
 * and compares it with the stock and the clock behind it. Shown and TimeShown fetch those texts by
 * path. Changes reach the HUD through the resource manager, through a signal or by a direct call
 * on a panel item, and the tests step frames wherever the display needs time to follow.
 */
#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_signals.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"

namespace Game {
namespace {

using namespace testing;

/// The HUD of the first level, as a player sees it.
class HudTest : public Testing::LevelTest {
protected:
    GamePlayPanel& Panel() { return Get<UIGameCanvas>().GetGamePlayPanel(); }

    std::string Shown(GamePlayPanelItem* item) {
        // The text is what the player reads; during a roll it can differ from the item's
        // CurrentCount.
        return item->Object().Find("Count")->RequireComponent<Engine::Text>().GetText();
    }

    std::string TimeShown() {
        return Panel().PausePanel().Object().Find("Timer/Time")->RequireComponent<Engine::Text>().GetText();
    }
};

TEST_F(HudTest, ShowsTheStockTheGoalsAndTheTimeOfTheLevel) {
    PlayLevel(0);
    Step(2);
    GamePlayPanelItem* food = Panel().GetItem(EResourceType::Food);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(Shown(food), "2");
    ASSERT_NE(Panel().GetItem(EResourceType::Wood), nullptr);
    ASSERT_NE(Panel().GetItem("Wood"), nullptr);
    EXPECT_TRUE(Panel().GetItem("Wood")->IsGoal());
    EXPECT_EQ(Panel().Items().size(), 4);
    EXPECT_TRUE(Panel().GetItemIcon(EResourceType::Food));

    StepSeconds(5);
    const int rest = Get<TimeManager>().GetRestTime();
    // The level lasts 240 seconds, and of the five that were stepped one is left as slack.
    EXPECT_LT(rest, 240 - 4);
    // The expected text is put together by hand: 235 seconds give "3:55", and 185 give "3:05" with
    // the padding zero.
    EXPECT_EQ(TimeShown(), std::to_string(rest / 60) + ":" + (rest % 60 < 10 ? "0" : "") + std::to_string(rest % 60));
    // The bar runs against the manager's progress: where GetProgress gives 0.25, the bar stands
    // near 0.75.
    EXPECT_NEAR(Panel().PausePanel().TimeProgressBar().Progress(), 1 - Get<TimeManager>().GetProgress(), 0.01f);
}

TEST_F(HudTest, TheWholeTimeIsShownBeforePlayBegins) {
    LoadLevel(0);
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::PreGameplay);
    EXPECT_EQ(TimeShown(), "4:00");
}

TEST_F(HudTest, WritesTheTimeAsMinutesAndTwoDigitSeconds) {
    PlayLevel(0);
    const std::pair<int, std::string> cases[] = {
        {0, "0:00"}, {9, "0:09"}, {65, "1:05"}, {600, "10:00"}, {3599, "59:59"}};
    for (const auto& [seconds, text] : cases) {
        // The text is read back with no frame in between, so the running clock has no chance to
        // write over it.
        Panel().PausePanel().SetTime(seconds);
        EXPECT_EQ(TimeShown(), text) << seconds;
    }
}

TEST_F(HudTest, CountsRollToTheirTargetAndShowNinetyNinePlusFromAHundred) {
    PlayLevel(0);
    Step(2);
    GamePlayPanelItem* food = Panel().GetItem(EResourceType::Food);
    ASSERT_NE(food, nullptr);
    // A count set directly shows at once, without a roll, and leaves the stock itself alone.
    food->SetCount(100);
    EXPECT_EQ(Shown(food), "99+");

    Get<IResourceManager>().Push({{150, EResourceType::Food}});
    Get<IResourceManager>().Pop({{100, EResourceType::Food}});
    // The stock began at 2, so 2 + 150 - 100 = 52; the 100 set by hand above plays no part in it.
    EXPECT_EQ(food->CurrentCount(), 52) << "the second change starts from the count that the first aimed at";
    Step();
    // One frame into the roll the number is still above 99, though the item already counts 52.
    EXPECT_EQ(Shown(food), "99+");
    StepSeconds(2);
    EXPECT_EQ(Shown(food), "52");
}

TEST_F(HudTest, TheArrowPointsOnlyAtAResourceThatTheStockLacks) {
    PlayLevel(0);
    Step(2);
    const auto arrow = [this](EResourceType type) {
        return Panel().GetItem(type)->Object().Find("Arrow")->IsActiveSelf();
    };
    // The level starts with 2 food, which covers the 1 asked for, while its wood falls short of 3.
    // The arrow is checked without a step, so it has to appear as the signal is handled.
    Get<SignalBus>().Fire(
        TaskCreationFailedNotEnoughResourcesSignal{.Stacks = {{1, EResourceType::Food}, {3, EResourceType::Wood}}});
    EXPECT_TRUE(arrow(EResourceType::Wood));
    EXPECT_FALSE(arrow(EResourceType::Food));
    // Nothing else happens in this time, so the arrow has to go away by itself.
    StepSeconds(1.5);
    EXPECT_FALSE(arrow(EResourceType::Wood));
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(HudTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    PlayLevel(0);
    ForEachShapeAndLanguage("hud");
}

}  // namespace
}  // namespace Game
