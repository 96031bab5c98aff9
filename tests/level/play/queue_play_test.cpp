#include <span>

#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/aviability_filter.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/delivery/custom_return_state.h"
#include "interactables/kinds/queue/queue_accumulate_state_controller.h"
#include "level/goals/goal_signals.h"
#include "level/states/game_state_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// The soup stall with its line of three neighbours at the end of the spur where the sixth level's sawmill stood.
/// The corner is set down in a level already in play, so it is told of the start as a level's objects are.
class QueuePlayTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        PlayWithoutTheScript(5);
        SceneObject& sawmill = Object("sawmill");
        const Vector3 place = sawmill.GetPosition();
        sawmill.RequireComponent<StateController>().SafeDestroy(0);
        Step();
        SceneObject& corner = GetContainer().Instantiate(Asset<Template>("objects/test/soup_corner"),
                                                         {.Parent = sawmill.GetParent(), .Position = place});
        corner.SetName("spawned");
        Step();
        Get<SignalBus>().Fire(GameStateChangedSignal{GameState::PreGameplay, GameState::Gameplay});
        Get<SignalBus>().Fire(PathChangedSignal{});
        Step();
    }

    static StateController& Controller(const std::string& name) {
        return Object("spawned/" + name).RequireComponent<StateController>();
    }
    static bool IsStallOpen() {
        const auto* state = dynamic_cast<const BaseState*>(Controller("stall").GetCurrentState());
        return state != nullptr && state->Interactable;
    }
    static StateController* Current() {
        return Object("spawned/queue").RequireComponent<QueueAccumulateStateController>().CurrentController();
    }
};

TEST_F(QueuePlayTest, EachTapOnTheStallFeedsTheNeighbourAtItsCounterAndTheNextStepsUp) {
    const auto& served = Record<GoalEventSignal>();
    for (const char* name : {"ann", "ben", "cid"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(StepUntil([] { return IsStallOpen(); }, 20)) << "a neighbour waits at the counter";
        ASSERT_EQ(Current(), &Controller(name));
        EXPECT_EQ(Controller(name).GetCurrentStateIndex(), 1);
        const std::shared_ptr<Task> task = Order("spawned/stall");
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(Order("spawned/stall"), nullptr) << "one ladleful at a time";
        ASSERT_TRUE(Finish(task, 30));
        ASSERT_TRUE(StepUntil([&] { return Controller(name).GetCurrentStateIndex() == 0; }, 30)) << "he walks off";
    }
    StepSeconds(8);
    EXPECT_EQ(served.size(), 3);
    EXPECT_EQ(Controller("stall").GetCurrentStateIndex(), 3) << "the stove goes cold";
    for (const IState* ladle : std::span(Controller("stall").GetStates()).first(3)) {
        EXPECT_EQ(dynamic_cast<const CustomReturnState&>(*ladle).InteractType,
                  CustomReturnState::CustomReturnInteractType::ShortInteraction)
            << "every bowl went to a neighbour, none home";
    }
}

// The bowl is ladled for the neighbour at the counter. When his wish is filled while the worker ladles, the bowl goes
// home into the stock: it must not go to whatever else wants food then, as the woodcutters' camp does, which would call
// them back unpaid.
TEST_F(QueuePlayTest, ABowlWhoseNeighbourWasFedMeanwhileGoesHome) {
    ASSERT_TRUE(StepUntil([] { return IsStallOpen(); }, 20));
    const std::string camp = StateOf("woodcutters_camp");
    const int food = Stock(EResourceType::Food);
    const std::shared_ptr<Task> task = Order("spawned/stall");
    ASSERT_NE(task, nullptr);
    auto* stall = dynamic_cast<BaseState*>(Controller("stall").GetCurrentState());
    ASSERT_NE(stall, nullptr);
    ASSERT_TRUE(StepUntil([&] { return stall->IsInteractaion(); }, 30)) << "the worker ladles";
    auto* wish = dynamic_cast<AccumulatorState*>(Controller("queue").GetCurrentState());
    ASSERT_NE(wish, nullptr);
    wish->Accumulate({{1, EResourceType::Food}});
    ASSERT_TRUE(Finish(task, 30));
    EXPECT_TRUE(StepUntil([&] { return Stock(EResourceType::Food) == food + 1; }, 40)) << "the bowl went home";
    EXPECT_EQ(StateOf("woodcutters_camp"), camp) << "the camp got no bowl";
}

// The bot plays the corner as it plays any object: it sees the stall while a neighbour waits at it, and not while the
// stall is switched off between two neighbours.
TEST_F(QueuePlayTest, TheBotSeesTheStallOnlyWhileANeighbourWaitsAtIt) {
    DiContainer* level = BotActions::FindLevelContainer();
    ASSERT_NE(level, nullptr);
    auto& filter = Get<AviabilityFilter>();
    IInteractableTarget* stall = &Controller("stall");
    ASSERT_TRUE(StepUntil([] { return IsStallOpen(); }, 20));
    EXPECT_EQ(filter.Filter(*level, {stall}).size(), 1);
    ASSERT_TRUE(Finish(Order("spawned/stall"), 30));
    ASSERT_FALSE(IsStallOpen());
    EXPECT_TRUE(filter.Filter(*level, {stall}).empty());
    ASSERT_TRUE(StepUntil([] { return IsStallOpen(); }, 20)) << "the next neighbour is at the counter";
    EXPECT_EQ(filter.Filter(*level, {stall}).size(), 1);
}

}  // namespace
}  // namespace Game
