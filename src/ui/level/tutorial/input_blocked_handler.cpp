/*
 * Sends the tutorial's choice of touchable objects, and its blocking of input, as signals on the
 * bus, keeping only the latest objects and kind. EnableBlocked and DisableBlocked name the same
 * element, this object, so the second can be matched to the first.
 */
#include "ui/level/tutorial/input_blocked_handler.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_signals.h"

namespace Game {

namespace {

bool IsFiltering(TutorialWindow::EState kind) {
    using enum TutorialWindow::EState;
    return kind == TargetClick || kind == Goal || kind == TwoObjectTargetClick || kind == TwoObjectAnyClick ||
           kind == DragAndDrop || kind == EmptyClick;
}

}  // namespace

void InputBlockedHandler::Initialize() {
    _signalBus->Subscribe(this, &InputBlockedHandler::OnGameStateChanged);
}

void InputBlockedHandler::Dispose() {
    _signalBus->Unsubscribe<GameStateChangedSignal>(this);
}

// A filtering kind sends its objects; any other sends an empty filter and then a delay. The
// objects are kept for GetFilterObjects either way.
void InputBlockedHandler::SetFilterObjects(std::vector<SceneObject*> objects, TutorialWindow::EState kind) {
    _filterObjects = std::move(objects);
    _currentState = kind;
    if (IsFiltering(kind)) {
        _signalBus->Fire(InputFilterSignal{.Filters = _filterObjects});
        return;
    }
    _signalBus->Fire(InputFilterSignal{});
    _signalBus->Fire(InputDelaySignal{.Timeout = TutorialWindow::CloseInputDelay});
}

void InputBlockedHandler::SetFilterObjects() {
    _filterObjects.clear();
    _signalBus->Fire(InputFilterSignal{});
}

void InputBlockedHandler::EnableBlocked() {
    _signalBus->Fire(InputUIBlockedSignal{.Element = this});
}

void InputBlockedHandler::DisableBlocked() {
    _signalBus->Fire(InputUIUnblockedSignal{.Element = this});
}

void InputBlockedHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Going to the menu lifts the block even when a text was left between its pages.
    if (signal.NewGameState == GameState::Menu) {
        DisableBlocked();
    }
}

}  // namespace Game
