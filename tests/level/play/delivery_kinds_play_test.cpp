/*
 * Plays deliveries in a running level, where a worker takes logs from a pile and carries them to
 * whoever wants wood, or home if nobody does. Each test puts its objects in place of the level's
 * own, orders the pile, and steps the game until a state is reached or the time limit passes. The
 * stock is noted before the order, since an unchanged stock shows that the logs went to the
 * receiver and were not paid for from home.
 */
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/cooldowns/cooldown_state.h"
#include "interactables/kinds/delivery/custom_return_state.h"
#include "level/goals/goal_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "workers/worker.h"

namespace Game {
namespace {

using Interact = CustomReturnState::CustomReturnInteractType;

/// A pile of logs at the end of a spur in place of the sawmill of the sixth level, which made the only wood there, and
/// a building site that wants 4 wood in place of the first rockfall, on the main road. Nothing else on that map wants
/// wood of a worker.
class DeliveryKindsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(5); }

    CustomReturnState& Pile(Interact interact = Interact::ShortInteraction) {
        StateController& pile = SpawnInPlaceOf("sawmill", "objects/delivery/log_pile");
        // A spawned object answers to "spawned". The new name leaves that one to the receiver, so
        // StateOf can tell the two apart.
        pile.Object().SetName("pile");
        auto& state = dynamic_cast<CustomReturnState&>(*pile.GetCurrentState());
        // Set on the live state, so it has to happen before the pile is ordered.
        state.InteractType = interact;
        return state;
    }

    // The first state of the object under the key must be an AccumulatorState, as the reference
    // cast throws on any other.
    AccumulatorState& Site(const std::string& key = "objects/accumulators/building_site") {
        _site = &SpawnInPlaceOf("rockfall", key);
        // The map's ways changed, as they do when a level's object goes: everyone looks at them again.
        Get<SignalBus>().Fire(PathChangedSignal{});
        Step();
        return dynamic_cast<AccumulatorState&>(*_site->GetCurrentState());
    }

    // Valid only after Site(), which sets the pointer.
    StateController& SiteController() const { return *_site; }

    static bool IsTaken() { return StateOf("pile") == "Taken"; }

    /// The rockfalls want wood too: without them nobody does.
    void ClearTheRockfalls() {
        // With the sawmill already replaced by the pile, these two are the last that would take
        // the logs.
        for (const char* name : {"rockfall", "rockfall_2"}) {
            Object(name).RequireComponent<StateController>().SafeDestroy(0);
        }
        Step();
    }

private:
    StateController* _site = nullptr;
};

TEST_F(DeliveryKindsPlayTest, ThePileIsTakenAsItsWorkerSetsOutAndItsLogsArriveAtTheSiteInsteadOfAtHome) {
    Pile();
    AccumulatorState& site = Site();
    const int wood = Stock(EResourceType::Wood);
    const std::shared_ptr<Task> task = Order("pile");
    ASSERT_NE(task, nullptr);

    ASSERT_TRUE(StepUntil(IsTaken, 40));
    // Cost and need move at different times. As the worker sets out, the 2 logs are booked as cost
    // while the need stays at 4; on arrival the need falls to 2, and the site can be ordered
    // again.
    EXPECT_EQ(site.GetCostResources(), (ResourceStacks{{2, EResourceType::Wood}})) << "two are on their way";
    EXPECT_EQ(site.GetNeedResources(), (ResourceStacks{{4, EResourceType::Wood}}));
    EXPECT_FALSE(site.Interactable) << "no task of its own while logs are on their way";

    ASSERT_TRUE(StepUntil([&] { return site.GetNeedResources() == ResourceStacks{{2, EResourceType::Wood}}; }, 40));
    EXPECT_TRUE(site.Interactable);
    EXPECT_EQ(Stock(EResourceType::Wood), wood);
    EXPECT_EQ(StateOf("spawned"), "Work");
    EXPECT_TRUE(Finish(task, 40));
}

TEST_F(DeliveryKindsPlayTest, AWorkerWhoWorksTheSiteWithTheLogsRaisesItThere) {
    Pile(Interact::FullInteraction);
    Site();
    const int wood = Stock(EResourceType::Wood);
    Order("pile");
    ASSERT_TRUE(StepUntil(IsTaken, 40));
    EXPECT_EQ(StateOf("spawned"), "Work");
    // With the short interaction the site stays in Work after the logs arrive; here the worker
    // stays to work, and it gets built with nothing taken from the stock.
    EXPECT_TRUE(StepUntil([] { return StateOf("spawned") == "Built"; }, 40));
    EXPECT_EQ(Stock(EResourceType::Wood), wood);
}

TEST_F(DeliveryKindsPlayTest, LogsThatNobodyWantsGoHomeAndThePileDropsEveryLaterGivePlainly) {
    CustomReturnState& pile = Pile();
    ClearTheRockfalls();
    const int wood = Stock(EResourceType::Wood);
    Order("pile");
    ASSERT_TRUE(StepUntil(IsTaken, 40));
    // The pile changes its own type from ShortInteraction once it finds no receiver, and the 2
    // logs then go to the stock.
    EXPECT_EQ(pile.InteractType, Interact::OnlyDropResources);
    EXPECT_TRUE(StepUntil([&] { return Stock(EResourceType::Wood) == wood + 2; }, 40));
}

TEST_F(DeliveryKindsPlayTest, ABasketThatTheLogsAreBroughtToHoldsItsCountdownWhileTheyAreOnTheirWay) {
    // Only the second rockfall is removed here, because the basket takes the place of the first.
    // That leaves the basket as the one receiver.
    Object("rockfall_2").RequireComponent<StateController>().SafeDestroy(0);
    Step();
    auto& basket =
        dynamic_cast<CooldownState&>(*SpawnInPlaceOf("rockfall", "objects/test/wood_basket").GetCurrentState());
    Pile(Interact::FullInteraction);
    Order("pile");
    ASSERT_TRUE(StepUntil(IsTaken, 40));
    EXPECT_EQ(basket.GetState(), CooldownState::EState::Waiting);
    const float left = basket.GetLastTime();
    StepSeconds(1);
    // Exact equality is meant: a held countdown does not move at all in that second.
    EXPECT_EQ(basket.GetLastTime(), left) << "held while the worker walks";
}

// A site that is gone while the worker walks to it with the logs: he is let go as after any errand.
TEST_F(DeliveryKindsPlayTest, AWorkerWhoseReceiverIsGoneOnHisWayIsLetGoAndTouchesNothingOfIt) {
    for (const Interact interact : {Interact::FullInteraction, Interact::ShortInteraction}) {
        SCOPED_TRACE(static_cast<int>(interact));
        // Loads the level afresh for each type, since the pass before has used up its pile and
        // site.
        PlayWithoutTheScript(5);
        Pile(interact);
        Site();
        const int wood = Stock(EResourceType::Wood);
        const std::shared_ptr<Task> task = Order("pile");
        ASSERT_TRUE(StepUntil(IsTaken, 40));
        // Fetched while the task still lists him, so the wait below does not depend on what the
        // task holds later.
        IWorker* worker = task->GetAssignedWorkers().front();
        SiteController().SafeDestroy(0);
        Step(2);
        ASSERT_TRUE(StepUntil([&] { return worker->GetWorkerState() == EWorkerState::Free; }, 40));
        // The logs are lost with the site: the stock does not grow by 2.
        EXPECT_EQ(Stock(EResourceType::Wood), wood);
    }
}

TEST_F(DeliveryKindsPlayTest, ASiteThatCountsForAGoalCountsOnceItStands) {
    const auto& goals = Record<GoalEventSignal>();
    Pile();
    Site("objects/test/goal_site");
    Order("pile");
    ASSERT_TRUE(StepUntil([] { return StateOf("spawned") == "Built"; }, 60));
    // A few more frames give a second signal the chance to show up, as the count must be exactly
    // one.
    Step(5);
    EXPECT_EQ(std::ranges::count_if(goals,
                                    [&](const GoalEventSignal& goal) {
                                        // Casts across to the goal interface, so that the same
                                        // kind of pointer is compared and signals of other targets
                                        // are left out.
                                        return goal.GoalTarget == dynamic_cast<IGoalTarget*>(&SiteController());
                                    }),
              1);
}

}  // namespace
}  // namespace Game
