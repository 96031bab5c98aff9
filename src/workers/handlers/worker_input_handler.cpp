/*
 * Turns a press on the worker into a tap for its controller. Each input reaction first asks
 * whether play is active and whether the signal's target is this worker's own object; the press
 * then goes to the controller if that takes taps, while a hold starts a drag.
 */
#include "workers/handlers/worker_input_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "ui/level/tutorial/tutorial_window.h"
#include "workers/i_worker_controller.h"
#include "workers/pipeline/worker_tap_provider.h"
#include "workers/worker_facade.h"

namespace Game {

void WorkerInputHandler::Initialize() {
    _signalBus->Subscribe(this, &WorkerInputHandler::OnInputPreDown);
}

void WorkerInputHandler::Dispose() {
    _signalBus->Unsubscribe<InputPreDownSignal>(this);
}

bool WorkerInputHandler::IsActivePlay(const GameManager& gameManager, const GamePauseManager& gamePauseManager,
                                      const GameWindowManager* levelWindows) {
    const GameState state = gameManager.GetCurrentState();
    const bool isPlay = state == GameState::PreGameplay || state == GameState::Gameplay;
    // A showing tutorial window is enough by itself: it lets the tap through in any game state and
    // even while paused. Without one, a paused Gameplay gives false and an unpaused one gives
    // true.
    return (isPlay && !gamePauseManager.IsPaused()) || TutorialWindow::IsShowingIn(levelWindows);
}

bool WorkerInputHandler::IsMine(const InputPreDownSignal& signal) const {
    return signal.Target == &_workerFacade->Object();
}

void WorkerInputHandler::OnInputPreDown(const InputPreDownSignal& signal) {
    // The window manager is an optional injection, so it is passed on as a pointer that may be
    // null.
    if (!IsActivePlay(*_gameManager, *_gamePauseManager, _gameWindowManager.Get()) || !IsMine(signal)) {
        return;
    }
    // A controller that does not implement the tap interface lets the press pass without effect.
    if (auto* tapProvider = dynamic_cast<IWorkerTapProvider*>(&_workerFacade->GetWorkerController())) {
        tapProvider->Tap();
    }
}

void WorkerInputHandler::OnInputOver(const InputPreDownSignal& signal) {
    if (IsActivePlay(*_gameManager, *_gamePauseManager, _gameWindowManager.Get()) && IsMine(signal)) {
        _workerFacade->GetWorkerController().DragAndDrop(_workerFacade->Object().GetPosition());
    }
}

void WorkerInputHandler::OnInputOut(const InputPreDownSignal& /*signal*/) {}

void WorkerInputHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The collider is set once per entry into PreGameplay, so targets that appear later do not
    // change it by themselves.
    if (signal.NewGameState == GameState::PreGameplay) {
        if (Collider* collider = _workerFacade->GetCollider()) {
            collider->SetEnabled(_interactableManager->IsDroppableTargets());
        }
    }
}

}  // namespace Game
