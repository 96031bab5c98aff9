/*
 * Plays a home whose worker does not exist until it is woken. The lodge opens while something on
 * the map needs a kangaroo, and waking it brings out a fed courier and leaves the lodge shut in
 * state 1. The tests differ in what they set on the lodge before it is injected: nothing, a target
 * to move on after a trip, or a target state to wait for. The level's apple tree is the target in
 * both special cases, and its state index shows what happened to it.
 */
#include "engine/animation/animator.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "interactables/homes/custom_worker_building.h"
#include "level/vocabulary/move_type.h"
#include "map/paths/path.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "tests/interactables/homes/home_play_test.h"
#include "workers/ai/hungry_provider.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// The courier's lodge and parcels for a kangaroo, set down in the fifth level in place of its tinker's hut and of its
/// first woodpile, and played as a player plays them.
class KangarooLodgePlayTest : public HomePlayTest {
protected:
    CustomWorkerBuilding& SetUpLodge(const std::function<void(CustomWorkerBuilding&)>& prepare = {}) {
        // static_cast does not check the type, so the template's state controller must be a
        // CustomWorkerBuilding.
        return static_cast<CustomWorkerBuilding&>(
            Replace("tinker_hut", "objects/homes/kangaroo_lodge", "lodge", [&](StateController& home) {
                // Calling an empty std::function throws, so the default argument has to be
                // skipped.
                if (prepare) {
                    prepare(static_cast<CustomWorkerBuilding&>(home));
                }
            }));
    }

    // Null until the lodge has woken its worker, which the first test uses to show that there is
    // none before.
    static WorkerFacade* Courier() {
        const std::vector<WorkerFacade*> couriers = WorkersOf(EWorkerType::Kangaroo);
        return couriers.empty() ? nullptr : couriers.front();
    }

    // Something that needs a kangaroo must already stand on the map, because the lodge is not
    // interactable without it. As in any helper, a failed ASSERT leaves only this function.
    void Wake() {
        Get<IResourceManager>().Push({{2, EResourceType::Food}});
        const std::shared_ptr<Task> waking = Order("lodge");
        ASSERT_NE(waking, nullptr);
        ASSERT_TRUE(Finish(waking, 40));
        // Its stretch out of sleep.
        StepSeconds(1.5);
    }

    /// Laden with apples until a tap shakes them down; then bare for good.
    static StateController& Tree() { return Object("apple_tree").RequireComponent<StateController>(); }
};

TEST_F(KangarooLodgePlayTest, TheLodgeWakesItsCourierOnlyWhileAKangarooHasWorkAndLetsItOutFed) {
    CustomWorkerBuilding& lodge = SetUpLodge();
    EXPECT_FALSE(lodge.IsInteractable()) << "nothing on the map needs a kangaroo";
    EXPECT_FALSE(lodge.IsShowingHint());
    EXPECT_FALSE(lodge.IsShowingOutline());
    // The parcels arrive after the lodge has been set up, so it has to notice the new need by
    // itself.
    Replace("woodpile", "tests/roo_parcels", "parcels");
    EXPECT_TRUE(lodge.IsInteractable());
    EXPECT_EQ(Courier(), nullptr);

    Wake();
    WorkerFacade* courier = Courier();
    ASSERT_NE(courier, nullptr);
    EXPECT_TRUE(courier->GetWorkerView().GetVisibility());
    EXPECT_FALSE(dynamic_cast<IHungryProvider&>(courier->GetWorkerView()).IsHungry());
    // Measured before more time passes, as the courier next makes its first trip home.
    EXPECT_LT(PlaneDistance(courier->Object().GetPosition(), lodge.GetWorkerPosition(0)), 0.2f)
        << "it comes out at the first start place";
    EXPECT_EQ(lodge.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(lodge.IsInteractable());
    StepSeconds(3);
    EXPECT_EQ(courier->GetWorkerState(), EWorkerState::Free) << "its first trip home ends free";
}

TEST_F(KangarooLodgePlayTest, ACourierCarriesAsItsTaskAsksAndMovesItsGoalOnOnItsNextTripHomeOnly) {
    Replace("woodpile", "tests/roo_parcels", "parcels");
    SetUpLodge([](CustomWorkerBuilding& lodge) {
        lodge.SwitchTargetToNextStateAtEnd = true;
        lodge._targetStateController = &Tree();
    });
    Wake();
    WorkerFacade& courier = *Courier();
    // The first trip home is over before the tree's index is read, so the base already holds
    // whatever that trip did, and only the trip after a task is measured.
    StepSeconds(3);
    const int tree = Tree().GetCurrentStateIndex();

    const std::shared_ptr<Task> first = Order("parcels");
    ASSERT_NE(first, nullptr);
    // Short enough to catch the courier still walking to the parcels, while its move type shows
    // what the task asks for.
    StepSeconds(0.3);
    EXPECT_EQ(courier.Object().FindDescendant("down_right")->RequireComponent<Animator>().GetFloat("move_type"),
              static_cast<float>(EMoveType::Box))
        << "on its way to a task that prepares";
    ASSERT_TRUE(Finish(first, 40));
    StepSeconds(6);
    EXPECT_EQ(Tree().GetCurrentStateIndex(), tree + 1);
    EXPECT_EQ(courier.GetWorkerState(), EWorkerState::Free);
    EXPECT_FALSE(courier.IsWorkerInBuilding()) << "it never goes in";

    const std::shared_ptr<Task> second = Order("parcels");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Finish(second, 40));
    StepSeconds(6);
    // Still tree + 1 and not tree + 2: the second task's trip home leaves the target alone.
    EXPECT_EQ(Tree().GetCurrentStateIndex(), tree + 1);
}

TEST_F(KangarooLodgePlayTest, ALodgeWaitingForAStateWakesByItselfWhenTheObjectReachesIt) {
    Replace("woodpile", "tests/roo_parcels", "parcels");
    CustomWorkerBuilding& lodge = SetUpLodge([](CustomWorkerBuilding& home) {
        home._waitForTargetState = true;
        home._targetStateController = &Tree();
        // The tree leaves state 0 for state 1 when it is tapped, so the lodge waits for exactly
        // that tap.
        home._targetState = 1;
    });
    EXPECT_FALSE(lodge.IsInteractable()) << "while the tree is laden";
    // No food is pushed and the lodge is never ordered in this test. The tree's change of state is
    // its only trigger.
    Tap("apple_tree");
    StepSeconds(1);
    ASSERT_EQ(Tree().GetCurrentStateIndex(), 1);
    StepSeconds(1.5);
    ASSERT_NE(Courier(), nullptr);
    // The same state that waking by a task leads to, so both ways leave the lodge alike.
    EXPECT_EQ(lodge.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(Courier()->GetWorkerView().GetVisibility());
}

}  // namespace
}  // namespace Game
