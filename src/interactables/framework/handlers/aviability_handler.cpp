/*
 * Stores whether the path, resources, light and ice allow the object to be used, and announces
 * changes on the signal bus. Path and resource checks store the new flag, fire their own signal
 * and then call UpdateAviability. That method fires the combined signal only when the combined
 * result flips. Ice takes part in IsAvailable but not in the combined signal.
 */
#include "interactables/framework/handlers/aviability_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/path_controller.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"
#include "map/view/i_light_system.h"

namespace Game {

void AviabilityHandler::Initialize() {
    _signalBus->Subscribe<PathChangedSignal>(this, &AviabilityHandler::RecalculatePathAviability);
    _signalBus->Subscribe<ResourceChangedSignal>(this, &AviabilityHandler::CheckResources);
    _signalBus->Subscribe(this, &AviabilityHandler::OnGameStateChanged);
    _signalBus->Subscribe(this, &AviabilityHandler::OnFrozenStateChanged);
    _signalBus->Subscribe<StateChangedSignal>(this, &AviabilityHandler::CheckResources);
    _signalBus->Subscribe(this, &AviabilityHandler::OnLightChanged);
    // An object made while the level waits for its first tap missed the checks of the states before.
    if (_gameManager->GetCurrentState() == GameState::PreGameplay) {
        RecalculatePathAviability();
        CheckResources();
    }
}

void AviabilityHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

bool AviabilityHandler::IsAvailable() const {
    // Read from the flags, not from _isAvailable, which leaves ice out. With path, resources and
    // light all true but the way point frozen, this returns false while _isAvailable stays true.
    return _isResourcesAvailable && _isPathAvailable && _isFrozenAvailable && _isLightAvailable;
}

void AviabilityHandler::UpdateAviability() {
    const bool available = _isPathAvailable && _isResourcesAvailable && _isLightAvailable;
    // If the path is lost while resources are already short, the result was false and stays false,
    // so no combined signal goes out.
    if (available != _isAvailable) {
        _isAvailable = available;
        _signalBus->Fire(AviabilityChangedSignal{});
    }
}

void AviabilityHandler::RecalculatePathAviability() {
    const bool available = TestPath();
    if (available == _isPathAvailable) {
        return;
    }
    // Stored before the signal fires, so a listener that asks IsPathAvailable gets the new value.
    // The flag starts false, so a first test that fails is silent.
    _isPathAvailable = available;
    _signalBus->Fire(PathAviabilityChangedSignal{.Flag = available});
    UpdateAviability();
}

bool AviabilityHandler::TestPath() const {
    if (!_isCheckPathOnWayPoint) {
        return _taskManager->CheckWorkerPathAvailable(*_taskTarget);
    }
    // One reachable way point is enough. Null entries are skipped, and an empty list gives false.
    return std::ranges::any_of(_pathController->GetWayPoints(), [this](const WayPoint* point) {
        return point != nullptr && _taskManager->CheckPathAvailable(*_taskTarget, *point);
    });
}

void AviabilityHandler::CheckResources() {
    const bool available = _taskManager->CheckRequireResources(*_taskTarget);
    if (available == _isResourcesAvailable) {
        return;
    }
    _isResourcesAvailable = available;
    _signalBus->Fire(ResourcesAviabilityChangedSignal{.Flag = available});
    UpdateAviability();
}

void AviabilityHandler::InitializeLight() {
    // Without a scene object the light flag keeps its former value, which is true at the start.
    if (const SceneObject* object = _taskTarget->GetSceneObject()) {
        const Vector3 position = object->GetPosition();
        _isLightAvailable = _lightSystem->IsPointLighted({position.X, position.Y});
    }
    UpdateAviability();
}

void AviabilityHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::BoosterApplying || signal.NewGameState == GameState::PreGameplay) {
        RecalculatePathAviability();
        CheckResources();
        InitializeLight();
    }
}

void AviabilityHandler::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    // Ice bars the way point that it freezes, and must still take the taps that break it.
    if (!_pathController->CheckWayPoint(signal.Point) ||
        (signal.Ice != nullptr && signal.Ice == _taskTarget->GetSceneObject())) {
        return;
    }
    // Only freezing cancels the task. Thawing just turns the flag back to true, since Flag set
    // means frozen and the stored value is its inverse.
    if (signal.Flag) {
        _taskManager->TryCancelTask(*_taskTarget, false);
    }
    // Freezing shows only through the stored flag and the states' interactability, never through a signal.
    _isFrozenAvailable = !signal.Flag;
}

void AviabilityHandler::OnLightChanged(const LightChangedSignal& signal) {
    if (signal.SignalState != _isLightAvailable) {
        _isLightAvailable = signal.SignalState;
        UpdateAviability();
    }
}

}  // namespace Game
