/*
 * Drives an object's state controller directly and checks which state it stands on, what it
 * signals and what it answers on behalf of its states. Objects come from AddForward or from
 * AddObject with a custom fill; the tests then call the controller and read back its index, the
 * recorded signals and the counters of CountingState. Recorders and script listeners must be
 * attached before the action they watch, because they hold only what happens afterwards. Two local
 * state classes cover a state without capabilities and one that answers to a speed-up.
 */
#include "interactables/framework/state_controller.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/highlighter_handler.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/recovery_bonus_provider.h"
#include "interactables/framework/skeleton_animation_pause_controller.h"
#include "interactables/kinds/sequences/animation_after_interact_state.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/interactables/framework/object_test.h"

namespace Game::Fakes {
namespace {

/// A state that answers none of the controller's questions, so that every default shows.
class BareState final : public Component, public IState {
public:
    void Init() override {}
    void Enter() override {}
    void Tick() override {}
    void Exit() override {}
    void PauseTick() override {}
    SceneObject* GetSceneObject() const override { return &Object(); }
    Vector3 GetPosition() const override { return Object().GetPosition(); }
    // Hands out a reference to a member, so it stays valid as long as the state does.
    const StateCapabilities& GetCapabilities() const override { return _none; }

private:
    // Never filled, so the controller finds nothing to ask and has to use its own defaults.
    StateCapabilities _none;
};

const ComponentType<BareState> bareStateType;

/// A state that restores itself and takes a speed-up or not, as it is told.
class RecoveringState final : public CountingState, public IRecoveryBonusProvider {
public:
    // Only the return value of TrySetSpeedMultiplier; the multiplier is stored even when this is
    // false.
    bool Takes = true;
    // Starts at 1, so the 3 that the test sends shows that the call arrived.
    float Multiplier = 1;

    void SetSpeedMultiplier(float multiplier) override { Multiplier = multiplier; }
    bool TrySetSpeedMultiplier(float multiplier) override {
        SetSpeedMultiplier(multiplier);
        return Takes;
    }
};

const ComponentType<RecoveringState> recoveringStateType;

using StateControllerTest = ObjectTest;

TEST_F(StateControllerTest, ComposesStatesInHierarchyOrderAndAnnouncesItself) {
    // Recording starts before the object is made, since the announcement goes out while AddObject
    // is still running.
    const auto& created = Record<InteractableCreatedSignal>();
    SceneObject& object = AddObject(3, [](SceneObject& root) {
        root.AddComponent<StateController>();
        AddState(root, "First");
        // Nested and inactive states are found too; the order is the hierarchy's.
        SceneObject& group = SceneObject::Create("Group", &root);
        group.SetActive(false);
        AddState(group, "Second");
        AddState(root, "Third");
    });
    auto& controller = object.RequireComponent<StateController>();

    // An assertion and not an expectation, because the lines below index into the list and mustn't
    // run on a shorter one.
    ASSERT_EQ(controller.GetStatesCount(), 3);
    EXPECT_EQ(controller.GetStates()[1]->GetSceneObject()->GetName(), "Second");
    EXPECT_EQ(controller.GetStates()[2]->GetSceneObject()->GetName(), "Third");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].InteractableTarget, &controller);
    // Only the current state is shown; the handlers that nothing injects exist all the same.
    EXPECT_TRUE(controller.GetStates()[0]->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(controller.GetStates()[2]->GetSceneObject()->IsActiveSelf());
    EXPECT_NE(ContainerOf(controller).TryResolve<HighlighterHandler>(), nullptr);
    EXPECT_NE(ContainerOf(controller).TryResolve<SkeletonAnimationPauseController>(), nullptr);
}

TEST_F(StateControllerTest, NextStateWalksToTheEndAndRemovesTheObject) {
    ForwardStateController& controller = AddForward(2, {true, true});
    const auto& changed = RecordOn<StateChangedSignal>(controller);
    const auto& destroyed = Record<InteractableDestroyedSignal>();

    // The qualified name turns off virtual dispatch, so the base class's own step is tested
    // whatever ForwardStateController does in its place.
    controller.StateController::NextState();
    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    EXPECT_EQ(StateOf(controller, 0).GetSceneObject()->IsActiveSelf(), false);
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_TRUE(controller.IsLastState());

    // From the last state there is nowhere to go: the index stays at 1 and the object's
    // destruction is signalled instead of another state change.
    controller.StateController::NextState();
    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    EXPECT_EQ(destroyed.size(), 1u);
    EXPECT_FALSE(controller.IsInteractable());
    // The scene object is looked for only after a step. Before that, the signal and the loss of
    // interactability are what show that the object is on its way out.
    Step();
    EXPECT_EQ(controller.GetSceneObject(), nullptr);
    // A destroyed object still answers its task's questions.
    EXPECT_EQ(controller.GetWorkerCount(), 1);
}

TEST_F(StateControllerTest, OneStateObjectReportsItsEndTwiceToItsScript) {
    std::shared_ptr<std::vector<std::string>> heard;
    SceneObject& object = AddObject(1, [&](SceneObject& root) {
        root.AddComponent<StateController>();
        heard = ListenForEvents(root, {"ON_RESOURCE_TASK_FINISHED"});
        AddState(root, "Only");
    });
    auto& controller = object.RequireComponent<StateController>();
    // A sole state is pre-last and last at the same time, which is the case where a single
    // NextState makes two end reports.
    EXPECT_TRUE(controller.IsSpotState());
    EXPECT_TRUE(controller.IsPreLastState());
    EXPECT_TRUE(controller.IsLastState());

    controller.NextState();

    // The listening graph also has a transition from the event's state to itself, so a repeated
    // event counts as a second entry.
    EXPECT_EQ(std::ranges::count(*heard, "ON_RESOURCE_TASK_FINISHED"), 2);
}

TEST_F(StateControllerTest, LeavingAnAttachedStateReportsTheDetachOnceForSetStateTwiceForNextState) {
    ForwardStateController& controller = AddForward(4, {true, false, true});
    const auto& detached = Record<InteractableDeattachedSignal>();

    // Leaves state 0, which is attached, through NextState: two reports.
    controller.StateController::NextState();
    EXPECT_EQ(detached.size(), 2u);

    // Leaves state 1, which isn't attached, so nothing is added to the two reports. The next call
    // leaves the attached state 2 through SetState and adds one, which makes three.
    controller.SetState(2);
    controller.SetState(1);
    EXPECT_EQ(detached.size(), 3u);
}

TEST_F(StateControllerTest, SetStateOutsideTheListOrToTheCurrentStateDoesNothing) {
    ForwardStateController& controller = AddForward(2, {true, true});
    const auto& changed = RecordOn<StateChangedSignal>(controller);

    // With two states the valid indices are 0 and 1: -1 lies below them, 2 just past them, and 0
    // is the current one. None may move the index or fire a signal.
    for (int index : {-1, 0, 2}) {
        controller.SetState(index);
    }

    EXPECT_EQ(controller.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(changed.empty());
}

TEST_F(StateControllerTest, PreviousStateIsNullForTheFirstAndForAForeignState) {
    ForwardStateController& controller = AddForward(2, {true, true});
    ForwardStateController& other = AddForward(5, {true});

    EXPECT_EQ(controller.GetPreviousState(*controller.GetStates()[1]), controller.GetStates()[0]);
    EXPECT_EQ(controller.GetPreviousState(*controller.GetStates()[0]), nullptr);
    // Null stands for two cases, a state with nothing before it and a state that isn't in the
    // list, so a caller can't tell them apart by the result.
    EXPECT_EQ(controller.GetPreviousState(*other.GetStates()[0]), nullptr);
}

TEST_F(StateControllerTest, AStateThatIsNotInteractableMakesTheObjectLast) {
    ForwardStateController& controller = AddForward(2, {true, true, true});
    EXPECT_FALSE(controller.IsLastState());

    // The object still stands on state 0 of three. IsLastState therefore doesn't depend on the
    // index alone, and code that reads it as "no states left" would be wrong here.
    StateOf(controller, 0).SetInteractable(false);

    EXPECT_TRUE(controller.IsLastState());
}

TEST_F(StateControllerTest, TicksTheStateInPlayAndPauseTicksItOtherwise) {
    struct Case {
        GameState State;
        bool Paused;
        bool IgnoreGameState;
        bool Ticks;
    };
    // A state ticks only when the game isn't paused and is either in Gameplay or ignored through
    // IsIgnoreGameState. Ignoring the game state doesn't lift a pause, as the last row shows.
    const Case cases[] = {
        {GameState::Gameplay, false, false, true},     {GameState::Gameplay, true, false, false},
        {GameState::PreGameplay, false, false, false}, {GameState::PreGameplay, false, true, true},
        {GameState::PreGameplay, true, true, false},
    };
    ForwardStateController& controller = AddForward(2);
    CountingState& state = StateOf(controller, 0);
    for (const Case& each : cases) {
        Get<GameManager>().ChangeState(each.State);
        Get<GamePauseManager>().SetGamePaused(each.Paused);
        controller.IsIgnoreGameState = each.IgnoreGameState;
        // The counters run on from row to row, and the step in AddObject may have added to them,
        // so only the difference made by one Tick call is compared.
        const int ticks = state.Ticks;
        const int pauseTicks = state.PauseTicks;

        controller.Tick();

        EXPECT_EQ(state.Ticks - ticks, each.Ticks ? 1 : 0) << static_cast<int>(each.State) << each.Paused;
        // The opposite of the line above: one call gives either a tick or a pause tick, never both
        // and never neither.
        EXPECT_EQ(state.PauseTicks - pauseTicks, each.Ticks ? 0 : 1);
    }
}

TEST_F(StateControllerTest, AStateWithoutAnswersGetsTheDefaults) {
    SceneObject& object = AddObject(6, [](SceneObject& root) {
        root.AddComponent<StateController>();
        SceneObject::Create("Bare", &root).AddComponent<BareState>();
    });
    auto& controller = object.RequireComponent<StateController>();
    // Read from the object after it was placed, as the expected answer to each question about a
    // position below.
    const Vector3 own = object.GetPosition();

    EXPECT_TRUE(controller.IsAllWorkersAtOnce());
    EXPECT_TRUE(controller.IsCheckPathToTarget());
    EXPECT_EQ(controller.GetCancelType(), ECancelCommandType::Task);
    EXPECT_EQ(controller.GetWorkerType(), EWorkerType::Worker);
    EXPECT_EQ(controller.GetHandleType(), EHandleType::Tap);
    EXPECT_EQ(controller.GetWorkerCount(), 0);
    EXPECT_TRUE(controller.GetRequireResourceStack().empty());
    EXPECT_EQ(controller.GetDropResources(), std::nullopt);
    EXPECT_EQ(controller.GetHintTutorialPosition(), EHintPositionType::Down);
    EXPECT_EQ(controller.GetInputType(), EInputType::Simple);
    EXPECT_EQ(controller.GetInputSceneObject(), &object);
    for (const Vector3 position : {controller.GetFXPosition(), controller.GetHintPosition(EHintPositionType::Left),
                                   controller.GetTaskMarkerPosition(), controller.GetOutlinePosition()}) {
        EXPECT_EQ(position, own);
    }
    EXPECT_EQ(controller.GetBounds().Center(), Vector2(own.X, own.Y));
    EXPECT_FALSE(controller.IsInteractable());
    // Follows the same rule as elsewhere: a state that isn't interactable makes the object count
    // as last, and here it is also the only state.
    EXPECT_TRUE(controller.IsLastState());
    // Lighting works even though the state offers no capabilities at all.
    controller.StartLighting();
    EXPECT_TRUE(controller.IsLight());
}

TEST_F(StateControllerTest, RequiredResourcesTakeTheDiscountButNeverGoBelowZero) {
    ForwardStateController& controller = AddForward(2);
    CountingState& state = StateOf(controller, 0);
    state.BalanceSettings->Cost = {{3, EResourceType::Food}, {2, EResourceType::Wood}, {1, EResourceType::Bone}};

    controller.AppliedBonus(BonusType::SuperWorker, {{5, EResourceType::Food}, {1, EResourceType::Wood}});

    // Food costs 3 with 5 taken off, which stops at 0 instead of -2. Wood goes from 2 to 1, and
    // Bone has no discount and stays at 1. The entry that falls to 0 is kept in the list.
    const ResourceStacks expected = {{0, EResourceType::Food}, {1, EResourceType::Wood}, {1, EResourceType::Bone}};
    EXPECT_EQ(controller.GetRequireResourceStack(), expected);
    EXPECT_EQ(state.GetHintCostRow(), expected);
    // The discount is worked out on the way to the caller and never written into the settings;
    // otherwise removing the bonus couldn't bring the old cost back.
    EXPECT_EQ(state.BalanceSettings->Cost[0].ResourceCount, 3);

    controller.RemoveBonus(BonusType::SuperWorker);
    EXPECT_EQ(controller.GetRequireResourceStack(), state.BalanceSettings->Cost);
}

TEST_F(StateControllerTest, TheHammerFinishesTheWorkAndReportsAFinishedTask) {
    ForwardStateController& controller = AddForward(2, {true, true});
    const auto& statuses = Record<TaskStatusChangedSignal>();

    // No worker or task is set up first. One call must finish the state's work once, move on to
    // state 1 and still report a finished task.
    controller.ApplyHammerBonus(1);

    EXPECT_EQ(StateOf(controller, 0).Finishes, 1);
    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    // Guards the access to the first entry below, whose task must name this controller as its
    // target.
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].ETaskStatus, ETaskStatus::Finished);
    EXPECT_EQ(statuses[0].Task->GetTarget(), &controller);
}

TEST_F(StateControllerTest, ARocketFinishesTheStateItHitsAndMayWalkOnThroughTheNextTargetsAndClosingClips) {
    struct Case {
        bool WalksOn;
        bool ClosingClipBetween;
        int StandsOn;
    };
    // Without walking on, the hit moves from state 0 to 1. With it, Next is passed as well and the
    // object stands on Last, index 2; a closing clip in between shifts Last to index 3 and must be
    // passed too.
    for (const Case& each : {Case{false, false, 1}, Case{true, false, 2}, Case{true, true, 3}}) {
        SceneObject& object = AddObject(2, [&](SceneObject& root) {
            root.AddComponent<ForwardStateController>();
            AddState(root, "Hit").CanBeRocketTarget = true;
            if (each.ClosingClipBetween) {
                // Not a CountingState, so StateOf would throw for it; the test reads only the
                // first and the last state that way.
                SceneObject::Create("Closing", &root).AddComponent<AnimationAfterInteractState>().Interactable = false;
            }
            AddState(root, "Next").CanBeRocketTarget = true;
            AddState(root, "Last");
        });
        auto& controller = object.RequireComponent<ForwardStateController>();
        // Set on the state that is hit, and before the hit, since the choice to walk on is made
        // then.
        StateOf(controller, 0).ToLastStateAfterRocketHit = each.WalksOn;

        controller.OnFireworkRocketHit();

        EXPECT_EQ(controller.GetCurrentStateIndex(), each.StandsOn) << each.WalksOn << each.ClosingClipBetween;
        // The walk stops at Last without finishing it, because that state isn't marked as a rocket
        // target.
        EXPECT_EQ(StateOf(controller, controller.GetStatesCount() - 1).Finishes, 0);
    }
}

TEST_F(StateControllerTest, ASpeedUpReachesEveryRestoringStateAndTheLastOneAnswers) {
    // Whether each state restores itself and takes the speed-up; a plain state answers nothing.
    for (const std::vector<std::optional<bool>>& takes :
         {std::vector<std::optional<bool>>{std::nullopt}, {true, false}, {false, std::nullopt, true}}) {
        // Filled in the order in which the states are created, which is also their hierarchy
        // order, so back() is the last restoring state.
        std::vector<RecoveringState*> restoring;
        SceneObject& object = AddObject(2, [&](SceneObject& root) {
            root.AddComponent<StateController>();
            for (const std::optional<bool>& each : takes) {
                if (!each.has_value()) {
                    AddState(root, "Plain");
                    continue;
                }
                auto& state = SceneObject::Create("Restoring", &root).AddComponent<RecoveringState>();
                // Built by hand because AddState makes a plain CountingState, so the settings that
                // AddState would give must be supplied here.
                state.BalanceSettings = BalanceSettings{.WorkerCount = 1};
                state.Takes = *each;
                restoring.push_back(&state);
            }
        });

        const bool taken = object.RequireComponent<StateController>().TrySetSpeedMultiplier(3);

        // The last restoring state decides, not a vote of them all: {true, false} gives false
        // although the first one took it, and {false, none, true} gives true. With no restoring
        // state the answer is false.
        EXPECT_EQ(taken, !restoring.empty() && restoring.back()->Takes) << takes.size();
        // A state that refuses, or whose answer is overruled by a later one, still receives the 3.
        for (const RecoveringState* state : restoring) {
            EXPECT_EQ(state->Multiplier, 3);
        }
    }
}

TEST_F(StateControllerTest, FailedTasksReachTheScript) {
    std::shared_ptr<std::vector<std::string>> heard;
    SceneObject& object = AddObject(1, [&](SceneObject& root) {
        root.AddComponent<StateController>();
        heard = ListenForEvents(root, {"TASK_FAILED", "TASK_FAILED_BY_RESOURCES"});
        AddState(root, "Only");
    });
    auto& controller = object.RequireComponent<StateController>();

    controller.NotifyFailedTask(ETaskFailedReason::PathBlocked);
    controller.NotifyFailedTask(ETaskFailedReason::NotEnoughResources);

    // PathBlocked gives the first TASK_FAILED alone. NotEnoughResources gives the general event
    // and then the one for resources, so a script that listens for both hears two events for that
    // one failure, in this order.
    EXPECT_THAT(*heard, testing::ElementsAre("TASK_FAILED", "TASK_FAILED", "TASK_FAILED_BY_RESOURCES"));
}

}  // namespace
}  // namespace Game::Fakes
