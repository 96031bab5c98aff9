/*
 * Checks how controllers move an object through its states: the forward controller first of all,
 * then the occupied, several-worker and portable ones. Tests build an object with a few states,
 * finish, skip or release it, and read the current index or the recorded signal of its removal.
 * The last two cover what surrounds the states, namely the pausing of animations and the object
 * that the base template makes.
 */
#include "interactables/framework/forward_state_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/occupied_state_controller.h"
#include "interactables/framework/portable_state_controller.h"
#include "interactables/framework/several_worker_state_controller.h"
#include "interactables/framework/skeleton_animation_pause_controller.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/way_point.h"
#include "tests/interactables/framework/object_test.h"

namespace Game::Fakes {
namespace {

/// A state that moves its controller on by itself.
class SwitchState final : public CountingState {
public:
    // Only claims to move on and never does so, which leaves any change of index to the
    // controller.
    bool IsAdvancingItself() const override { return true; }
};

const ComponentType<SwitchState> switchStateType;

using ForwardStateControllerTest = ObjectTest;

TEST_F(ForwardStateControllerTest, EachFinishedInteractionAdvancesAndTheLastOneRemovesTheObject) {
    ForwardStateController& controller = AddForward(2, {true, true});
    const auto& destroyed = Record<InteractableDestroyedSignal>();

    // The finish is passed on to the state that was current, which counts it, and only then is the
    // second state the current one.
    controller.OnInteractionFinished(1);
    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    EXPECT_EQ(StateOf(controller, 0).Finishes, 1);

    // Index 1 is the last state, so there is nowhere to advance to and the object is removed
    // instead.
    controller.OnInteractionFinished(1);
    EXPECT_EQ(destroyed.size(), 1u);
}

TEST_F(ForwardStateControllerTest, AStateThatMovesItselfIsNotAdvancedAgain) {
    SceneObject& object = AddObject(2, [](SceneObject& root) {
        root.AddComponent<ForwardStateController>();
        auto& state = SceneObject::Create("Switch", &root).AddComponent<SwitchState>();
        state.BalanceSettings = BalanceSettings{.WorkerCount = 1};
        AddState(root, "After");
    });
    auto& controller = object.RequireComponent<ForwardStateController>();

    controller.OnInteractionFinished(1);

    // Had the controller advanced as well, the index would be 1, and a state that really moves
    // itself would be followed by a skipped one.
    EXPECT_EQ(controller.GetCurrentStateIndex(), 0);
}

TEST_F(ForwardStateControllerTest, TheLastStateSinksOneLayerUnlessTheObjectKeepsIt) {
    for (const bool sinks : {true, false}) {
        ForwardStateController& controller = AddForward(2, {true, true, true});
        // The flag is set after the object is built but before its last state is entered, which is
        // when it takes effect.
        controller.LastStateOnDownLayer = sinks;
        const EVirtualLayer layer = controller.Layer;

        // Entering the middle state must leave the layer alone. Only the second call reaches index
        // 2, where the layer falls by one or stays, as the flag says.
        controller.NextState();
        EXPECT_EQ(controller.Layer, layer);
        controller.NextState();
        EXPECT_EQ(static_cast<int>(controller.Layer), static_cast<int>(layer) - (sinks ? 1 : 0));
    }
}

TEST_F(ForwardStateControllerTest, ToEndStateStopsOnALastStateThatTakesNoWorkAndRemovesOneThatDoes) {
    // Recording starts before either object is sent to its end, so a removal of the wrong one
    // would be caught as well.
    const auto& destroyed = Record<InteractableDestroyedSignal>();
    ForwardStateController& resting = AddForward(2, {true, true, true});
    // Both objects have the same three states; this flag on the last one is the only difference
    // that matters here.
    StateOf(resting, 2).Interactable = false;
    ForwardStateController& working = AddForward(3, {true, true, true});

    resting.ToEndState();
    working.ToEndState();

    EXPECT_EQ(resting.GetCurrentStateIndex(), 2);
    // One signal for two objects: the resting one must stay on the map in its last state.
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].InteractableTarget, &working);
}

TEST_F(ForwardStateControllerTest, GoalsCountOnlyOnceTheCurrentStateIsNoLongerToBeWorked) {
    ForwardStateController& controller = AddForward(2, {true, true});
    EXPECT_FALSE(controller.IsCountGoals());

    // The flag is read afresh at each call, so the answer changes without any change of state.
    StateOf(controller, 0).Interactable = false;
    EXPECT_TRUE(controller.IsCountGoals());

    // The base controller always counts.
    EXPECT_TRUE(controller.StateController::IsCountGoals());
}

TEST_F(ForwardStateControllerTest, ThePathOpensWhenTheNextStateIsDetachedOrTheWorkIsTheLast) {
    // The false marks the middle state as detached; the first and the last are attached.
    ForwardStateController& controller = AddForward(2, {true, false, true});
    EXPECT_TRUE(controller.IsPathWillUnblocked());
    EXPECT_TRUE(controller.IsPathWillBeUnlockedDuringGameplay());

    controller.SetState(1);
    // From the detached state the next one is attached again, so finishing the work here opens
    // nothing.
    EXPECT_FALSE(controller.IsPathWillUnblocked());

    controller.SetState(2);
    // No state follows the last one, so working it off removes the object and opens the path.
    EXPECT_TRUE(controller.IsPathWillUnblocked());
    StateOf(controller, 2).Interactable = false;
    // A last state that takes no work will never be finished by a worker, so the path stays shut
    // during play.
    EXPECT_FALSE(controller.IsPathWillBeUnlockedDuringGameplay());
}

TEST_F(ForwardStateControllerTest, AnObjectThatIsNoSpotCountsAsOccupied) {
    SceneObject& object = AddObject(2, [](SceneObject& root) {
        root.AddComponent<OccupiedStateController>();
        AddState(root, "Plain");
    });
    auto& controller = object.RequireComponent<OccupiedStateController>();

    // Freeing would make a spot available, but the plain state is none, so the call must change
    // nothing.
    controller.Freed();

    EXPECT_TRUE(controller.IsOccupied());
}

TEST_F(ForwardStateControllerTest, ASeveralWorkerObjectAdvancesOnEveryFinishAndStandsItsWorkersAtItself) {
    SceneObject& object = AddObject(2, [](SceneObject& root) {
        root.AddComponent<SeveralWorkerStateController>();
        AddState(root, "First");
        // The second state takes no work, yet the finish must stop on it and not pass on to the
        // third.
        AddState(root, "Second").SetInteractable(false);
        AddState(root, "Third");
    });
    auto& controller = object.RequireComponent<SeveralWorkerStateController>();

    controller.OnInteractionFinished(1);

    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    // Three equal positions are expected, all at the object itself. No worker was assigned, so the
    // count is zero and the worker null.
    EXPECT_EQ(controller.GetWorkerPositions(), std::vector<Vector3>(3, object.GetPosition()));
    EXPECT_EQ(controller.GetCurrentWorkerCount(), 0);
    EXPECT_EQ(controller.GetWorker(), nullptr);
}

TEST_F(ForwardStateControllerTest, ACarriedObjectPutDownAtItsLastStopCompletesItselfAndTheObjectWaitingThere) {
    ForwardStateController& waiting = AddForward(7, {true, true});
    auto& middle = SceneObject::Create("Middle").AddComponent<WayPoint>();
    middle.Object().SetPosition({5, 0, 0});
    auto& last = SceneObject::Create("Last").AddComponent<WayPoint>();
    last.Object().SetPosition({7, 0, 0});
    // The link from the last stop to the waiting object is what lets the arrival complete that
    // object too.
    last.ConnectedSceneObjects = {&waiting.Object()};
    SceneObject& object = AddObject(2, [&](SceneObject& root) {
        root.AddComponent<PortableStateController>().WayPoints = {&middle, &last};
        AddState(root, "Carried");
        AddState(root, "Placed");
    });
    auto& portable = object.RequireComponent<PortableStateController>();

    // The first release only moves the object to the middle stop at X 5; its state stays the same
    // on the way.
    portable.ReleasePoint();
    EXPECT_EQ(object.GetPosition().X, 5);
    EXPECT_EQ(portable.GetCurrentStateIndex(), 0);

    // The second release reaches the last stop and advances both objects, the carried and the
    // waiting one, from index 0 to 1.
    portable.ReleasePoint();
    EXPECT_EQ(portable.GetWayPoint(), &last);
    EXPECT_EQ(portable.GetCurrentStateIndex(), 1);
    EXPECT_EQ(waiting.GetCurrentStateIndex(), 1);
}

TEST_F(ForwardStateControllerTest, ARepeatedPauseDoesNotFreezeTheAnimationsForGood) {
    SceneObject& object = AddObject(2, [](SceneObject& root) {
        root.AddComponent<ForwardStateController>();
        CountingState& state = AddState(root, "Only");
        // Half speed and not the usual 1, so that restoring the old value can be told from simply
        // setting full speed.
        SceneObject::Create("Figure", &state.Object()).AddComponent<FigureRenderer>().TimeScale = 0.5f;
    });
    auto& figure = *object.GetComponentInChildren<FigureRenderer>(Inactive::Include);

    Bus().Fire(GamePauseChangedSignal{true});
    // If the second pause saved the speed again, it would save the zero set by the first, and
    // resuming would leave the figure frozen.
    Bus().Fire(GamePauseChangedSignal{true});
    EXPECT_EQ(figure.TimeScale, 0);

    Bus().Fire(GamePauseChangedSignal{false});
    EXPECT_EQ(figure.TimeScale, 0.5f);
}

TEST_F(ForwardStateControllerTest, TheBaseTemplateComposesAWorkableObject) {
    SceneObject& object = Instantiate(Asset<Template>("objects/base"), {.Position = Vector3{3, 0, 0}});
    // The object is placed in the graph and given a step before its state is read, as it comes
    // straight from the template and not from the helpers.
    Graph().Place(object, 3);
    Step();
    auto& controller = object.RequireComponent<ForwardStateController>();

    EXPECT_EQ(controller.GetStatesCount(), 1);
    EXPECT_TRUE(controller.IsInteractable());
    EXPECT_NE(object.RequireComponent<Scope>().GetContainer().TryResolve<SkeletonAnimationPauseController>(), nullptr);
    // The newest target in the manager's list must be this controller, which shows that the object
    // registered itself.
    EXPECT_EQ(Get<IInteractableManager>().GetInteractableTargets().back(), &controller);
}

}  // namespace
}  // namespace Game::Fakes
