/*
 * Follows fingers on the home screen from press to release and fires `InputSwipeSignal` for a
 * quick, mostly horizontal stroke. A press stores its time and point under the finger's id; the
 * release removes that record and measures against it. Moves are not measured, so the two end
 * points alone decide.
 */
#include "map/input/swipe_input_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "map/view/view_signals.h"
#include "ui/framework/canvas/circle_fade_upperground.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"

namespace Game {
namespace {

/// A swipe must cover this share of the screen's height.
constexpr float DragShare = 0.15f;

bool IsOverButton(Vector2 point) {
    for (const SceneObject* hit : Ui::RaycastAll(point)) {
        // Inactive buttons count too, so a press over a hidden one starts no swipe either.
        if (hit->GetComponentInChildren<Engine::Button>(Inactive::Include) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SwipeInputManager::Settings::Describe(Fields& fields) {
    fields("SwipeTime", SwipeTime);
}

void SwipeInputManager::Construct() {
    // Used for both axes. A screen 1080 high gives 162.
    _dragDistance = static_cast<float>(Engine::Screen::Height()) * DragShare;
}

void SwipeInputManager::Tick() {
    if (_gameManager->GetCurrentState() != GameState::Menu || !IsScreenFree()) {
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        // A tracked finger that merely moves or rests also answers true, so touches listed after
        // it are not looked at in that frame.
        if (HandleTouch(touch)) {
            break;
        }
    }
}

bool SwipeInputManager::IsScreenFree() const {
    const MenuWindowManager* menuWindows = _menuWindowManager->GetManager();
    const bool isFading = _circleFadeUpperground && _circleFadeUpperground->IsShowing();
    // A missing menu window manager or fade counts as nothing showing.
    return !_windowManager->IsShowingAny() && (menuWindows == nullptr || !menuWindows->IsShowingAny()) && !isFading;
}

bool SwipeInputManager::HandleTouch(const Touch& touch) {
    switch (touch.Phase) {
        case TouchPhase::Began:
            return OnBegan(touch.FingerId, touch.Position);
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            return _touchStates.contains(touch.FingerId);
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            return OnEnded(touch.FingerId, touch.Position);
    }
    throw std::invalid_argument("Unknown touch phase");
}

bool SwipeInputManager::OnBegan(int finger, Vector2 point) {
    // A finger that pressed a button gets no record, so its moves and release answer false and
    // leave the frame to other touches.
    if (_touchStates.contains(finger) || IsOverButton(point)) {
        return false;
    }
    _touchStates[finger] = {Time::Real(), point};
    return true;
}

bool SwipeInputManager::OnEnded(int finger, Vector2 point) {
    const auto found = _touchStates.find(finger);
    if (found == _touchStates.end()) {
        return false;
    }
    // Copied because the erase invalidates the iterator. Erasing before the checks forgets failed
    // swipes as well.
    const SwipeState state = found->second;
    _touchStates.erase(found);
    if (Time::Real() - state.Lifetime >= _settings->SwipeTime) {
        return true;
    }
    const float dx = std::abs(point.X - state.StartPosition.X);
    const float dy = std::abs(point.Y - state.StartPosition.Y);
    // With a distance of 162, 200 across and 50 up is a swipe; 200 across and 210 up is not, nor
    // is 150 across and 100 up.
    if ((dx > _dragDistance || dy > _dragDistance) && dy < dx) {
        _signalBus->Fire(InputSwipeSignal{point.X > state.StartPosition.X ? ESwipe::Right : ESwipe::Left});
    }
    return true;
}

}  // namespace Game
