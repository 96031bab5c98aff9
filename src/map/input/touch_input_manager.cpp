/*
 * Turns touches into the level's pointer signals, with one state kept per finger. Tick hands
 * touches to the handler for their phase until one begins or ends a press, then ages the fingers
 * that are still down. The state decides what a release means: once the hold has fired it ends
 * with an out signal, otherwise it is a tap. Holding a worker or sliding onto one blocks the
 * state, which pins the target and turns moves into dragging.
 */
#include "map/input/touch_input_manager.h"

#include <limits>
#include <stdexcept>

#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/ui/ui.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_picker.h"
#include "map/input/input_signals.h"

namespace Game {
namespace {

constexpr float HoldSeconds = 0.5f;

/// The mouse is finger 0, as on a device the first finger is.
int FingerOf(const Touch& touch) {
    return touch.FingerId == Touch::MouseFinger ? 0 : touch.FingerId;
}

}  // namespace

void TouchInputManager::Tick() {
    if (IsUIBlocked() || IsPointerOverUI() || !IsPlaying() || IsDelayed()) {
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        if (HandleTouch(touch)) {
            break;
        }
    }
    // Runs after a break too, so held fingers age while another is handled. A finger pressed in
    // this frame already gains its delta.
    AgeHeldFingers();
}

Vector3 TouchInputManager::GetPointerPosition() const {
    const auto touches = Input::Touches();
    if (touches.empty()) {
        // With no touch there is no point to give; the lowest float as X stands for that, and
        // callers must expect it.
        return {std::numeric_limits<float>::lowest(), 0, 0};
    }
    const Vector2 point = ToWorld(touches.front().Position);
    return {point.X, point.Y, 0};
}

bool TouchInputManager::IsPointerDown() const {
    if (IsUIBlocked()) {
        return false;
    }
    return std::ranges::any_of(_touchStates, [](const auto& entry) { return entry.second.IsBegan; });
}

bool TouchInputManager::IsPointerOverUI() const {
    const auto touches = Input::Touches();
    // Only the first touch is tested, so in Tick its place decides for all fingers.
    return !touches.empty() && !Ui::RaycastAll(touches.front().Position).empty();
}

void TouchInputManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    InputManager::OnGameStateChanged(signal);
    if (signal.OldGameState == GameState::Gameplay || signal.NewGameState == GameState::Menu) {
        // The states hold plain pointers to scene objects, which must not outlive the level. No
        // signals are fired.
        _touchStates.clear();
    }
}

bool TouchInputManager::HandleTouch(const Touch& touch) {
    // Asked again for each touch, since input may have become blocked while an earlier one was
    // handled.
    if (IsUIBlocked()) {
        return false;
    }
    // A new finger gets an empty state here. The entry stays after the release, and the next press
    // overwrites it.
    TouchState& state = _touchStates[FingerOf(touch)];
    switch (touch.Phase) {
        case TouchPhase::Began:
            return OnBegan(state, touch.Position);
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            return OnMoved(state, touch.Position);
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            return OnEnded(state, touch.Position);
    }
    throw std::invalid_argument("Unknown touch phase");
}

// A release that was never handled, over the interface or while input was held back, must not leave its target to
// the finger's next press.
bool TouchInputManager::OnBegan(TouchState& state, Vector2 screenPoint) {
    state = {.Pressed = true, .IsBegan = true};
    state.ActiveTarget = Pick(screenPoint, true);
    _signalBus->Fire(InputPreDownSignal{state.ActiveTarget, ToWorld(screenPoint)});
    return true;
}

bool TouchInputManager::OnMoved(TouchState& state, Vector2 screenPoint) {
    state.IsBegan = false;
    SceneObject* picked = Pick(screenPoint, true);
    if (picked != state.ActiveTarget && IsAllowed(picked) && !state.Blocked) {
        // Sent before the target changes, so that the out signal names the object whose hold had
        // fired.
        if (state.ActiveTarget != nullptr && state.OverActivated) {
            _signalBus->Fire(InputOutSignal{state.ActiveTarget});
        }
        state.ActiveTarget = picked;
        if (InputPicker::IsWorker(picked)) {
            // Sliding onto a worker drags it at once.
            state.Blocked = true;
            // Marks the hold as fired, so that AgeHeldFingers does not fire it again and the
            // release is a drop, not a tap.
            state.OverActivated = true;
            state.Lifetime = 1;
        } else {
            state.OverActivated = false;
            // The hold starts over: after 0.4 seconds on one object, the next still needs more
            // than 0.5 of its own.
            state.Lifetime = 0;
        }
    }
    const Vector2 point = ToWorld(screenPoint);
    _signalBus->Fire(InputPreMovedSignal{state.ActiveTarget, point});
    if (state.Blocked && state.OverActivated) {
        _signalBus->Fire(InputMovedSignal{state.ActiveTarget, point});
    }
    return false;
}

bool TouchInputManager::OnEnded(TouchState& state, Vector2 screenPoint) {
    state.IsBegan = false;
    state.Pressed = false;
    state.Blocked = false;
    if (state.ActiveTarget == nullptr) {
        return false;
    }
    SceneObject* target = state.ActiveTarget;
    _signalBus->Fire(InputPreUpSignal{target});
    if (state.OverActivated) {
        _signalBus->Fire(InputOutSignal{target});
    } else {
        // A worker may have moved from under the finger, so the tap keeps the pressed one.
        // Anything else is picked afresh and may be null.
        if (!InputPicker::IsWorker(target)) {
            target = Pick(screenPoint, false);
        }
        _signalBus->Fire(InputDownSignal{target, IsFilterObject(target)});
        _signalBus->Fire(InputUpSignal{target});
    }
    state.ActiveTarget = nullptr;
    return true;
}

void TouchInputManager::AgeHeldFingers() {
    for (auto& [finger, state] : _touchStates) {
        if (!state.Pressed) {
            continue;
        }
        state.Lifetime += Time::Delta();
        // At 0.25 seconds a frame the age runs 0.25, 0.5, 0.75, and the hold fires on the third,
        // as the limit must be exceeded.
        if (state.Lifetime > HoldSeconds && !state.OverActivated && state.ActiveTarget != nullptr) {
            _signalBus->Fire(InputOverSignal{state.ActiveTarget});
            state.OverActivated = true;
            state.Blocked = InputPicker::IsWorker(state.ActiveTarget);
        }
    }
}

}  // namespace Game
