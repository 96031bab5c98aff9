/*
 * Keeps a serving object and the customer at the serving point of a queue in step by means of
 * signals. The customer is asked of the queue controller anew each time, while two lists carry
 * what must be remembered between signals: who is still to be served, and for whom the serving
 * object has already been switched. Task changes on the serving object move the customer's states,
 * and state changes of the queue decide whether the serving object takes taps.
 */
#include "interactables/kinds/queue/camera_accumulates_queue_component.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/delivery/custom_return_state.h"
#include "interactables/kinds/queue/queue_accumulate_state_controller.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

constexpr int MovingState = 0;
constexpr int WaitingState = 1;

}  // namespace

const ComponentType<CameraAccumulatesQueueComponent> cameraAccumulatesQueueComponentType;

void CameraAccumulatesQueueComponent::Describe(Fields& fields) {
    fields("_queueController", _queueController);
}

void CameraAccumulatesQueueComponent::Construct() {
    if (_queueController == nullptr) {
        throw std::runtime_error("CameraAccumulatesQueueComponent on " + Object().GetPath() + " serves no queue");
    }
    // This is a copy, so erasing served customers here leaves the queue's own list as it is.
    _controllers = _queueController->ChildrenControllers;
    _signalBus->Subscribe(this, &CameraAccumulatesQueueComponent::OnGameStateChanged);
    _signalBus->Subscribe(this, &CameraAccumulatesQueueComponent::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &CameraAccumulatesQueueComponent::OnStateChanged);
    _queueController->OnControllerStartMove.Add(this, &CameraAccumulatesQueueComponent::OnCurrentControllerStartMove);
}

void CameraAccumulatesQueueComponent::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::PreGameplay) {
        return;
    }
    for (StateController* customer : _controllers) {
        customer->SetState(WaitingState);
    }
}

void CameraAccumulatesQueueComponent::OnCurrentControllerStartMove(StateController* stateController, bool isToTarget) {
    // One case is left out: the last customer still listed here walking away. Other starts of a
    // walk, in either direction, put the current customer into its walking state.
    const bool lastWalksOff = !isToTarget && !_controllers.empty() && _controllers.back() == stateController;
    if (StateController* current = Current(); current != nullptr && !lastWalksOff) {
        current->SetState(MovingState);
    }
}

void CameraAccumulatesQueueComponent::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.Task == nullptr || signal.Task->GetMainTarget() != _stateController.Get()) {
        return;
    }
    StateController* current = Current();
    if (current == nullptr) {
        return;
    }
    // While the serving object is in its return state, just the end of the task counts. It moves
    // the customer on once, because the erase makes `IsServing` false for a second finish. In
    // other states a finish changes nothing.
    if (dynamic_cast<const CustomReturnState*>(_stateController->GetCurrentState()) != nullptr) {
        if (signal.ETaskStatus == ETaskStatus::Finished && IsServing(current)) {
            current->NextState();
            std::erase(_controllers, current);
        }
        return;
    }
    if (signal.ETaskStatus == ETaskStatus::Running) {
        current->NextState();
    } else if (signal.ETaskStatus == ETaskStatus::Cancelled) {
        current->SetState(WaitingState);
        // Forgetting the customer lets the next state change of the queue switch the serving
        // object for it again.
        std::erase(_alreadyActivateControllers, current);
    }
}

void CameraAccumulatesQueueComponent::OnStateChanged(const StateChangedGlobalSignal& signal) {
    StateController* current = Current();
    const bool isQueue = signal.Controller != nullptr && signal.Controller == _queueController;
    if (isQueue && current != nullptr &&
        std::ranges::find(_alreadyActivateControllers, current) == _alreadyActivateControllers.end()) {
        // The customer is marked only when this cast succeeds, so a queue change that finds
        // another kind of state here leaves the switch to a later one.
        if (auto* serving = dynamic_cast<BaseState*>(_stateController->GetCurrentState())) {
            serving->Interactable =
                dynamic_cast<const AccumulatorState*>(_queueController->GetCurrentState()) != nullptr;
            _alreadyActivateControllers.push_back(current);
            _signalBus->Fire(OutlineUpdatedSignal{serving});
        }
    }
    // This goes out for a state change of any controller, not just the queue's.
    _signalBus->Fire(OutlineUpdatedSignal{_stateController.Get()});
}

StateController* CameraAccumulatesQueueComponent::Current() const {
    return _queueController->CurrentController();
}

bool CameraAccumulatesQueueComponent::IsServing(const StateController* customer) const {
    return std::ranges::find(_controllers, customer) != _controllers.end();
}

}  // namespace Game
