/*
 * Puts a won level's effects, collecting routines, reward items and stars in motion together, then
 * takes the level away beneath them. They end in two steps: loading another scene stops the win's
 * routines, and the later change of state settles the reward items. The pools must be empty after
 * both.
 */
#include "core/routines/async_manager.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scenes.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "fx/win/fx_win.h"
#include "fx/win/fx_win_star_manager.h"
#include "level/states/game_manager.h"
#include "level/timer/time_signals.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

/// Leaving a level while its effects and the interface's flights are under way.
class EffectsTeardownTest : public Fakes::GoalLevelTest {};

TEST_F(EffectsTeardownTest, UnloadingTheLevelMidFlightEndsEveryFlightAndThePoolsDrain) {
    StartLevel({"type=event\nevent=never\ncount=1"});
    Bus().Fire(LevelTimerStopSignal{true});
    Collect(EResourceType::Wood, 30);
    Get<GameManager>().ChangeState(GameState::Victory);
    auto& host = Get<AsyncManager>();

    const auto at = std::make_shared<VectorPositionProvider>(Vector3{});
    Get<FXPlayer>().Play(Asset<Template>("fx_tests/fountain"), at, -1);
    Get<FXPlayer>().Play(Asset<Template>("fx/player/win_burst"), at, 8);
    int collected = 0;
    host.StartRoutine(Get<FXWin>().CollectResourcesFromUI(
        3, 30, [](int) { return Vector3{400, 300, 0}; }, [&](int amount) { collected += amount; }, {}));
    // Adds to the same counter as the resources, so one number shows whether either routine is
    // still running.
    host.StartRoutine(Get<FXWin>().CollectTime(3, 100, [&] { ++collected; }, {}));
    auto& items = Get<FXDroppableItemManager>();
    int landed = 0;
    items.CompleteItem(
        items.SpawnItem({100, 100, 0}, 6, {.Count = 10}, true), Vector3{900, 600, 0}, {},
        [&](FXDroppableItem&) { ++landed; }, {}, 1, true);
    host.StartRoutine(Get<FXWinStarManager>().Show({{500, 500, 0}, {600, 500, 0}}, [] {}));
    // Far enough for things to be under way, but too short for them to finish.
    Step(6);

    Scenes::Load("empty");
    // Whatever was collected before the unload stands; only a later increase would betray a
    // surviving routine.
    const int collectedAtUnload = collected;
    StepSeconds(2);
    EXPECT_EQ(collected, collectedAtUnload) << "the win's routines end with the level";

    // The game leaves the level through a state change, which ends the interface's flights too.
    Get<GameManager>().ChangeState(GameState::Menu);
    Step(2);
    // All six are owed their callback, whether an item landed during the two seconds or was cut
    // short by the change of state.
    EXPECT_EQ(landed, 6) << "each reward's callback ran once";
    EXPECT_EQ(Get<FXDroppableItem::Pool>().GetOutCount(), 0);
    EXPECT_EQ(Get<FXWinStar::Pool>().GetOutCount(), 0);
    TakeErrors();
}

}  // namespace
}  // namespace Game
