/*
 * Shows one popup for the length of a worker's drag. The select object that decides about it is
 * looked up once the game enters PreGameplay and is kept for later drags. A drag then checks the
 * worker's kind and that object's block, and the drop takes the popup away.
 */
#include "interactables/framework/handlers/need_water_hint_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/path_controller.h"
#include "interactables/kinds/select/select_state_provider.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_signals.h"
#include "map/paths/way_point.h"
#include "map/tasks/task_target.h"
#include "ui/level/hints/i_ui_hint_manager.h"
#include "workers/ai/ai_facade.h"
#include "workers/worker.h"

namespace Game {

void NeedWaterHintHandler::Initialize() {
    _signalBus->Subscribe(this, &NeedWaterHintHandler::OnWorkerDraged);
    _signalBus->Subscribe<WorkerDropedSignal>(this, &NeedWaterHintHandler::OnWorkerDroped);
    _signalBus->Subscribe(this, &NeedWaterHintHandler::OnGameStateChanged);
}

void NeedWaterHintHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void NeedWaterHintHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::PreGameplay) {
        FindSelectObject();
    }
}

void NeedWaterHintHandler::FindSelectObject() {
    // Cleared first, so a search that finds nothing leaves no provider from an earlier one, and no
    // hint is shown.
    _selectStateProvider = nullptr;
    for (const WayPoint* point : _pathController->GetWayPoints()) {
        if (point == nullptr) {
            continue;
        }
        for (const SceneObject* object : point->ConnectedSceneObjects) {
            if (auto* select = object != nullptr ? object->GetComponent<ISelectStateProvider>() : nullptr) {
                // The first match in the order of the way points wins, and later ones are not
                // looked at.
                _selectStateProvider = select;
                return;
            }
        }
    }
}

void NeedWaterHintHandler::OnWorkerDraged(const WorkerDragedSignal& signal) {
    // The cast gives null for a facade that is no worker, and such a drag is ignored.
    const auto* worker = dynamic_cast<const IWorker*>(signal.Facade);
    if (worker == nullptr || worker->GetWorkerType() != _taskTarget->GetWorkerType()) {
        return;
    }
    // The block is read only when the drag starts. A popup already held prevents a second one,
    // which would lose the pointer needed to remove the first.
    if (_currentHint != nullptr || _selectStateProvider == nullptr || _selectStateProvider->IsBlocked() ||
        !_uiHintManager) {
        return;
    }
    _currentHint = _uiHintManager->GetHint(*_hintProvider, UIHint::UIHintType::NeedWater);
    if (_currentHint != nullptr) {
        _currentHint->FitToScreen();
    }
}

void NeedWaterHintHandler::OnWorkerDroped() {
    if (_currentHint != nullptr && _uiHintManager) {
        _uiHintManager->RemoveHint(*_currentHint);
    }
    // Reset in every case, because a pointer left here would stop the next drag from showing a
    // hint.
    _currentHint = nullptr;
}

}  // namespace Game
