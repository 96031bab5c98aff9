/*
 * Keeps the conditions under which level input is accepted. Signals fill the shared state, which
 * is a list of blocking interface elements, an off switch, a filter list and a delay, and changes
 * of game state reset parts of it. Pick applies the switch and the filters itself, while the block
 * list, the delay and the play check are separate questions for derived managers to ask.
 */
#include "map/input/input_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "map/cameras/i_main_camera.h"
#include "map/input/input_manager_settings.h"
#include "map/input/input_picker.h"
#include "map/input/input_signals.h"
#include "map/input/input_ui_signals.h"

namespace Game {

void InputManager::Initialize() {
    _signalBus->Subscribe(this, &InputManager::OnInputUIBlocked);
    _signalBus->Subscribe(this, &InputManager::OnInputUIUnblocked);
    _signalBus->Subscribe(this, &InputManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &InputManager::OnInputToggle);
    _signalBus->Subscribe(this, &InputManager::OnInputFilter);
    _signalBus->Subscribe(this, &InputManager::OnInputDelay);
    // The view is fetched once. While it is null, Pick finds nothing and ToWorld returns the
    // screen point unchanged.
    _mainCameraView = _mainCamera->GetView();
}

void InputManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

bool InputManager::IsObjectAllowed(const SceneObject& object) const {
    return IsAllowed(&object);
}

void InputManager::SetFilters(std::vector<SceneObject*> filters) {
    _filters = std::move(filters);
}

void InputManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Blocks are forgotten when play ends, so an element that never sent its unblock signal does
    // not hold input back afterwards.
    if (signal.OldGameState == GameState::Gameplay) {
        _uiElements.clear();
    }
    if (signal.NewGameState == GameState::LevelLoading) {
        _filters.clear();
        _delay = 0;
    }
    if (signal.NewGameState == GameState::PreGameplay) {
        // A switch left on from before would make IsAllowed go on refusing every object.
        _inputToggle = false;
    }
}

bool InputManager::IsPlaying() const {
    const GameState state = _gameManager->GetCurrentState();
    return state == GameState::PreGameplay || state == GameState::Gameplay;
}

bool InputManager::IsDelayed() {
    if (_delay <= 0) {
        return false;
    }
    // The call that uses up the delay still answers true: with 0.05 left and a frame of 0.1, the
    // delay drops to -0.05 and the next call answers false. Each call takes off a whole frame, so
    // ask once per frame.
    _delay -= Time::Delta();
    return true;
}

bool InputManager::IsAllowed(const SceneObject* object) const {
    if (_inputToggle) {
        return false;
    }
    return _filters.empty() || IsInsideFilter(object);
}

bool InputManager::IsFilterObject(const SceneObject* object) const {
    // Unlike IsAllowed, this answers false when there are no filters, and it ignores the off
    // switch.
    return !_filters.empty() && IsInsideFilter(object);
}

bool InputManager::IsInsideFilter(const SceneObject* object) const {
    // The climb starts at the object itself and goes up through its parents, so a filter on a
    // parent covers what lies below it. A null object is inside no filter.
    for (const SceneObject* ancestor = object; ancestor != nullptr; ancestor = ancestor->GetParent()) {
        if (std::ranges::find(_filters, ancestor) != _filters.end()) {
            return true;
        }
    }
    return false;
}

SceneObject* InputManager::Pick(Vector2 screenPoint, bool workersFirst) const {
    if (_mainCameraView == nullptr) {
        return nullptr;
    }
    return InputPicker::Pick(*_mainCameraView, screenPoint, workersFirst, _inputManagerSettings->RaycastRadius,
                             [this](SceneObject* object) { return IsAllowed(object); });
}

Vector2 InputManager::ToWorld(Vector2 screenPoint) const {
    return _mainCameraView != nullptr ? _mainCameraView->ScreenToWorld(screenPoint) : screenPoint;
}

void InputManager::OnInputToggle(const InputToggleSignal& signal) {
    _inputToggle = signal.Toggle;
}

void InputManager::OnInputUIBlocked(const InputUIBlockedSignal& signal) {
    // An element is listed once however often it blocks, so a single unblock releases it.
    if (std::ranges::find(_uiElements, signal.Element) == _uiElements.end()) {
        _uiElements.push_back(signal.Element);
    }
}

void InputManager::OnInputUIUnblocked(const InputUIUnblockedSignal& signal) {
    std::erase(_uiElements, signal.Element);
}

void InputManager::OnInputFilter(const InputFilterSignal& signal) {
    SetFilters(signal.Filters);
}

void InputManager::OnInputDelay(const InputDelaySignal& signal) {
    SetDelay(signal.Timeout);
}

}  // namespace Game
