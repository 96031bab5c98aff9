/*
 * Plays a pressed level object to its end within one input signal. `OnInputDown` filters the press
 * and offers the controller to `TryFinishByKind`, which ends certain kinds by hits or state steps;
 * whatever it refuses goes to `Hammer`, which interacts again and again until `IsFinished`. Only
 * the `Hammer` path creates a task and fires its signals around the work. Each loop has a fixed
 * bound, so an object that does not reach its end cannot hold up the frame for ever.
 */
#include "devtools/handlers/dev_mode_uber_hammer_handler.h"

#include "core/context/configs.h"
#include "engine/container/installer.h"
#include "engine/container/signal_bus.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/portable_state_controller.h"
#include "interactables/framework/state_controller.h"
#include "interactables/homes/worker_building.h"
#include "interactables/kinds/cooldowns/cooldown_state.h"
#include "interactables/kinds/queue/queue_accumulate_controller.h"
#include "interactables/kinds/runners/occupied_state.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "level/states/game_manager.h"
#include "map/input/input_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

constexpr int WorkerBuildingHits = 2;

// Standing in the last state is not enough: a controller that can still be interacted with there,
// or be a rocket's target, has work left. An occupied state counts as the end wherever it comes in
// the sequence.
bool IsFinished(const StateController& controller) {
    return (controller.IsLastState() && !controller.IsInteractable() && !controller.CanBeFireworkRocketTarget()) ||
           dynamic_cast<const OccupiedState*>(controller.GetCurrentState()) != nullptr;
}

}  // namespace

void DevModeUberHammerHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeUberHammerHandler::OnInputDown);
}

void DevModeUberHammerHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DevModeUberHammerHandler::OnInputDown(const InputDownSignal& signal) {
    // A press may carry no target, as when nothing lies under the pointer, so the target is tested
    // before it is used below.
    if (!Configs::Get().IsEditor || _gameManager->GetCurrentState() != GameState::Gameplay || !signal.Target ||
        !Input::IsHeld(Key::LeftControl)) {
        return;
    }
    auto* controller = signal.Target->GetComponent<StateController>();
    // A controller that `TryFinishByKind` accepts must stop here, or `Hammer` would play it a
    // second time.
    if (controller == nullptr || TryFinishByKind(*controller)) {
        return;
    }
    Hammer(*controller);
}

bool DevModeUberHammerHandler::TryFinishByKind(StateController& controller) {
    if (dynamic_cast<PortableStateController*>(&controller)) {
        controller.OnFireworkRocketHit();
        return true;
    }
    if (dynamic_cast<WorkerBuilding*>(&controller)) {
        for (int hit = 0; hit < WorkerBuildingHits; ++hit) {
            controller.OnFireworkRocketHit();
        }
        return true;
    }
    // The queue state controller derives from the queue controller, so one check serves both.
    if (dynamic_cast<QueueAccumulateController*>(&controller)) {
        // If each step moves on by one, a controller of 4 states standing in its first needs 3
        // steps. The count of states is an upper bound that ends the loop even if `NextState` does
        // not advance.
        for (int step = 0; step < controller.GetStatesCount() && !controller.IsLastState(); ++step) {
            controller.NextState();
        }
        return true;
    }
    return false;
}

void DevModeUberHammerHandler::Hammer(StateController& controller) {
    // The task carries no resources. The same shared pointer goes into all four signals, so
    // listeners can follow one task from creation to removal.
    const auto task =
        std::make_shared<Task>(&controller, ResourceStacks{}, Time::Real(), ETaskPriority::Low, false, ETaskType::Sync);
    _signalBus->Fire(TaskCreatedSignal{task});
    for (int pass = 0; pass < MaxPasses && !IsFinished(controller); ++pass) {
        // The state's address is compared before and after the interaction. If it is unchanged,
        // the interaction alone did not advance the controller, so it is stepped by hand; stepping
        // after a change would skip a state. A cooldown is left where it is, and the last state
        // has nothing to step to.
        const IState* before = controller.GetCurrentState();
        Interact(controller);
        const IState* after = controller.GetCurrentState();
        if (!controller.IsLastState() && after == before && dynamic_cast<const CooldownState*>(after) == nullptr) {
            controller.NextState();
        }
    }
    // The closing signals follow in this order even when `MaxPasses` ran out first, so the created
    // task does not linger with its listeners.
    _signalBus->Fire(TaskStatusChangedSignal{task, ETaskStatus::Done});
    _signalBus->Fire(TaskStatusChangedSignal{task, ETaskStatus::Finished});
    _signalBus->Fire(TaskRemovedSignal{task});
}

void DevModeUberHammerHandler::Interact(StateController& controller) {
    if (dynamic_cast<ManyTapState*>(controller.GetCurrentState()) == nullptr) {
        controller.OnInteractionStarted();
        controller.OnInteractionFinished(1);
        return;
    }
    for (int tap = 0; tap < MaxTaps; ++tap) {
        // The state is looked up again for each tap, because a tap may move the controller on to
        // another state. The loop then ends early, and the next pass of `Hammer` deals with the
        // new state.
        auto* state = dynamic_cast<ManyTapState*>(controller.GetCurrentState());
        if (state == nullptr || !state->IsInteractable()) {
            return;
        }
        state->OnInteractionStarted();
        state->OnInteractionFinished(1);
    }
}

/// The level scope's one-tap completion, which acts only in a run configured as the editor's.
class DevModeUberHammerHandlerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<DevModeUberHammerHandler>(); }
};

const ComponentType<DevModeUberHammerHandlerInstaller> devModeUberHammerHandlerInstallerType;

}  // namespace Game
