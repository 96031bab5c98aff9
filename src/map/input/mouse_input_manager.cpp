/*
 * Turns the mouse's state in each frame into the level's pointer signals. Tick runs hover, then
 * press or hold, then release, and these steps share one active object and a flag that a worker is
 * held. While the flag is set hovering stops, so the worker stays active until the release clears
 * both. The order matters: a press reports the object that hovering has just settled, and a
 * release acts on what the earlier steps left active.
 */
#include "map/input/mouse_input_manager.h"

#include <utility>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_manager_settings.h"
#include "map/input/input_picker.h"
#include "map/input/input_signals.h"

namespace Game {
namespace {

/// A worker, or an object in its droppable state: what the mouse holds rather than hovers.
bool IsHoldable(const SceneObject* object) {
    // Hover and Press pass their pick on unchecked, so both tests must accept null.
    return InputPicker::IsWorker(object) || InputPicker::IsOfType(object, EInputType::Droppable);
}

}  // namespace

void MouseInputManager::Initialize() {
    InputManager::Initialize();
    LogCursors();
}

void MouseInputManager::Tick() {
    if (IsUIBlocked() || !IsPlaying() || IsDelayed()) {
        return;
    }
    const Vector2 screenPoint = Input::MousePosition();
    if (!_isWorkerBlocked) {
        Hover(screenPoint);
    }
    if (Input::WasMousePressed()) {
        Press(screenPoint);
    } else if (Input::IsMouseHeld()) {
        Hold(screenPoint);
    }
    // Tested apart from press and hold, since a quick click can go down and up within one frame.
    if (Input::WasMouseReleased()) {
        Release();
    }
}

Vector3 MouseInputManager::GetPointerPosition() const {
    const Vector2 point = ToWorld(Input::MousePosition());
    return {point.X, point.Y, 0};
}

bool MouseInputManager::IsPointerDown() const {
    return Input::WasMousePressed() && !IsUIBlocked();
}

bool MouseInputManager::IsPointerOverUI() const {
    return Ui::IsPointerOver();
}

void MouseInputManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    InputManager::OnGameStateChanged(signal);
    if (signal.OldGameState == GameState::Gameplay || signal.NewGameState == GameState::Menu) {
        _activeObject = nullptr;
        _isWorkerBlocked = false;
        _isPressOverUI = false;
    }
}

// An exception from reading the settings ends in the log, so it cannot stop Initialize.
void MouseInputManager::LogCursors() const {
    try {
        Log::Trace(GameLogTag::Manager, "MouseInputManager: " + _inputManagerSettings->SimpleCursor.GetKey());
        Log::Trace(GameLogTag::Manager, "MouseInputManager: " + _inputManagerSettings->TapCursor.GetKey());
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Manager, "MouseInputManager: {0}", std::string(exception.what()));
    }
}

// Signals mark a change, not each frame. From an ordinary object A to B, A gets the out signal and
// B the over signal; from A to a worker, A gets its out signal and nothing stays active.
void MouseInputManager::Hover(Vector2 screenPoint) {
    // The pick finds nothing while the pointer is over the interface.
    SceneObject* picked = Pick(screenPoint, false);
    if (picked == _activeObject.Get()) {
        return;
    }
    if (_activeObject.Get() != nullptr && !IsHoldable(_activeObject.Get())) {
        _signalBus->Fire(InputOutSignal{_activeObject.Get()});
    }
    // Workers and droppable objects are taken by a press, not by hovering; the left object is let go once.
    _activeObject = IsHoldable(picked) ? nullptr : picked;
    if (_activeObject.Get() != nullptr) {
        _signalBus->Fire(InputOverSignal{picked});
    }
}

void MouseInputManager::Press(Vector2 screenPoint) {
    _isPressOverUI = Ui::IsPointerOver();
    if (!_isWorkerBlocked && !_isPressOverUI) {
        SceneObject* picked = Pick(screenPoint, true);
        if (IsHoldable(picked)) {
            _activeObject = picked;
            _signalBus->Fire(InputOverSignal{picked});
            _isWorkerBlocked = InputPicker::IsWorker(picked);
        }
    }
    // Fired after the pick, so that a worker just taken is already the target. A press on empty
    // ground reports null.
    _signalBus->Fire(InputPreDownSignal{_activeObject.Get(), ToWorld(screenPoint)});
}

void MouseInputManager::Hold(Vector2 screenPoint) {
    const Vector2 point = ToWorld(screenPoint);
    _signalBus->Fire(InputPreMovedSignal{_activeObject.Get(), point});
    if (_isWorkerBlocked) {
        _signalBus->Fire(InputMovedSignal{_activeObject.Get(), point});
        return;
    }
    // Sliding onto a worker with the button down takes it here: hovering left nothing active, so
    // the pick differs and the worker is held from now on.
    SceneObject* picked = Pick(screenPoint, true);
    if (picked == _activeObject.Get()) {
        return;
    }
    if (_activeObject.Get() != nullptr) {
        _signalBus->Fire(InputOutSignal{_activeObject.Get()});
    }
    _activeObject = picked;
    _isWorkerBlocked = InputPicker::IsWorker(picked);
}

void MouseInputManager::Release() {
    _signalBus->Fire(InputPreUpSignal{_activeObject.Get()});
    if (!_isWorkerBlocked) {
        // Reading the flag also clears it, so it voids one tap only. The signals still go out,
        // with a null target.
        SceneObject* target = std::exchange(_isPressOverUI, false) ? nullptr : _activeObject.Get();
        _signalBus->Fire(InputDownSignal{target, IsFilterObject(target)});
        _signalBus->Fire(InputUpSignal{target});
        return;
    }
    // A dropped worker gets an out signal and no tap. The object is cleared last because the
    // signal still names it.
    _signalBus->Fire(InputOutSignal{_activeObject.Get()});
    _isWorkerBlocked = false;
    _activeObject = nullptr;
}

}  // namespace Game
