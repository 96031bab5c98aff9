/*
 * Plays a level by clicking through the test input manager. `InjectSceneContext` must come first,
 * as it supplies the level's services and subscribes to the timeout; until then `Tick` does
 * nothing. Each `Tick` scans the targets in the manager's order and clicks the first that
 * `IsWorthTap` accepts. A timeout hides the fail window and asks for more time, so the run goes on
 * until the game state is victory.
 */
#include "devtools/harness/game_simulation_controller.h"

#include "devtools/harness/test_input_manager.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/sources/restoreable_state.h"
#include "level/states/game_manager.h"
#include "level/timer/time_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_manager.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/fail/fail_window.h"

namespace Game {

// The cast gives null for another kind of input manager. The controller still answers timeouts
// then, but `Tick` returns at once.
GameSimulationController::GameSimulationController(IInputManager& inputManager, GameManager& gameManager,
                                                   SignalBus& signalBus, GameWindowManager& windowManager)
    : _inputManager(dynamic_cast<TestInputManager*>(&inputManager)),
      _gameManager(gameManager),
      _signalBus(signalBus),
      _windowManager(windowManager) {}

void GameSimulationController::InjectSceneContext(DiContainer& sceneContainer) {
    // The services are kept as plain pointers, so the scene's container must outlive the ticks
    // that use them.
    _interactableManager = &sceneContainer.Resolve<IInteractableManager>();
    _taskManager = &sceneContainer.Resolve<TaskManager>();
    _resourceManager = &sceneContainer.Resolve<IResourceManager>();
    _sceneBus = &sceneContainer.GetSignalBus();
    _sceneBus->Subscribe<TimeoutSignal>(this, &GameSimulationController::OnTimeout);
}

bool GameSimulationController::IsSimulationFinished() const {
    return _gameManager.GetCurrentState() == GameState::Victory;
}

void GameSimulationController::Tick() {
    if (_interactableManager == nullptr || _inputManager == nullptr) {
        return;
    }
    for (IInteractableTarget* registered : _interactableManager->GetInteractableTargets()) {
        auto* target = dynamic_cast<StateController*>(registered);
        SceneObject* object = target ? target->GetSceneObject() : nullptr;
        if (object != nullptr && IsWorthTap(*target)) {
            // One click ends the tick, because the input manager holds a single pointer position
            // and a second click would overwrite the first before it was fired.
            _inputManager->Click(object->GetPosition());
            return;
        }
    }
}

bool GameSimulationController::IsWorthTap(StateController& target) const {
    if (!_taskManager->CheckTaskNotDuplicated(target) || !target.IsInteractable() || !target.IsAvailable()) {
        return false;
    }
    if (dynamic_cast<RestoreableState*>(target.GetCurrentState())) {
        for (const ResourceStack& provided : target.GetProvidedResources()) {
            // The comparison is strict: with 100 in stock the source is still tapped, with 101 it
            // is not. One provided resource above the limit is enough to refuse, even if the
            // others are short.
            if (_resourceManager->GetResourceCount(provided.ResourceType) > EnoughStock) {
                return false;
            }
        }
    }
    // The tap goes ahead only when the task manager names at least one free worker for the target.
    return !_taskManager->CheckFreeWorkerAvailable(target).empty();
}

void GameSimulationController::OnTimeout() {
    if (_windowManager.IsShowingWindow<FailWindow>()) {
        _windowManager.Hide<FailWindow>();
    }
    // The extra time is the level's own signal.
    SignalBus& bus = _sceneBus ? *_sceneBus : _signalBus;
    bus.Fire(IncreaseLevelTimeSignal{.Value = ExtraTime, .LogAnalytics = false});
}

void GameSimulationController::Dispose() {
    // Clearing the pointer makes a repeated call do nothing, which matters because the destructor
    // disposes again after an explicit `Dispose`.
    if (_sceneBus != nullptr) {
        _sceneBus->Unsubscribe<TimeoutSignal>(this);
        _sceneBus = nullptr;
    }
}

}  // namespace Game
