/*
 * Runs once in each input phase: it finds what lies under the mouse, updates the hover, delivers
 * the wheel, and then follows each touch. A touch chooses its targets when it begins and keeps
 * them in _presses until it lifts, so later events reach those objects even when the finger has
 * left them. Targets are held weakly, since a handler may destroy objects between events.
 */
#include "engine/ui/events/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/delivery.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

/// How far a press must travel to become a drag, as a share of the screen's height.
constexpr float DragThreshold = 10.0f / 720;

}  // namespace

PointerRouter::PointerRouter() {
    Runtime::On(FramePhase::Input).Add(this, &PointerRouter::Step);
}

void PointerRouter::Step() {
    const bool isPointing = Input::IsMousePresent() || !Input::Touches().empty();
    PointerEvent event{.Position = Input::MousePosition(), .Wheel = Input::Wheel()};
    event.Hit = isPointing ? Ui::Raycast(event.Position) : nullptr;
    Hover(event);
    if (event.Wheel != Vector2{}) {
        DeliverPointerEvent(FindPointerTarget<IScrollHandler>(event.Hit), &IScrollHandler::OnScroll, event);
    }
    for (const Touch& touch : Input::Touches()) {
        Follow(touch);
    }
}

void PointerRouter::Follow(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
        // Replaces whatever an earlier touch with the same id left behind.
        _presses[touch.FingerId] = {.Start = touch.Position};
    }
    const auto found = _presses.find(touch.FingerId);
    if (found == _presses.end() || touch.Phase == TouchPhase::Stationary) {
        return;
    }
    Press& press = found->second;
    PointerEvent event{.Position = touch.Position, .PressPosition = press.Start};
    // A cancelled touch hits nothing, so End finds no click target that matches.
    event.Hit = touch.Phase == TouchPhase::Canceled ? nullptr : Ui::Raycast(touch.Position);
    if (touch.Phase == TouchPhase::Began) {
        Begin(press, event);
    } else {
        // Also runs for the lifting touch, so a quick flick that crosses the threshold in its last
        // step ends as a drag and not as a click.
        Move(press, event);
    }
    if (touch.IsLifted()) {
        End(press, event);
        _presses.erase(found);
    }
}

void PointerRouter::Hover(const PointerEvent& event) {
    // Only the lowest object is compared. No hit after a hovered object counts as a change, so
    // that the exits are sent.
    if (_hovered.empty() ? !event.Hit : event.Hit && _hovered.front() == event.Hit) {
        return;
    }
    std::vector<Weak<SceneObject>> now;
    for (SceneObject* object = event.Hit; object; object = object->GetParent()) {
        now.emplace_back(object);
    }
    const std::vector<Weak<SceneObject>> before = std::exchange(_hovered, now);
    const auto tell = [&](const auto& objects, const auto& except, auto method) {
        for (const Weak<SceneObject>& object : objects) {
            // Objects in both chains hear nothing: moving between two children of a panel does not
            // make the panel exit and enter.
            if (std::ranges::find(except, object) == except.end()) {
                DeliverPointerEvent(object.Get(), method, event);
            }
        }
    };
    tell(before, now, &IPointerHoverHandler::OnPointerExit);
    tell(now, before, &IPointerHoverHandler::OnPointerEnter);
}

void PointerRouter::Begin(Press& press, const PointerEvent& event) {
    press.Pressed = FindPointerTarget<IPointerPressHandler>(event.Hit);
    press.Clicked = FindPointerTarget<IPointerClickHandler>(event.Hit);
    press.Dragged = FindPointerTarget<IDragHandler>(event.Hit);
    DeliverPointerEvent(press.Pressed.Get(), &IPointerPressHandler::OnPointerDown, event);
}

void PointerRouter::Move(Press& press, const PointerEvent& event) {
    // On a screen 1080 pixels high the press must travel more than 15 pixels. Without a drag
    // target it stays a press however far it goes.
    if (!press.IsDragging && press.Dragged &&
        Distance(press.Start, event.Position) > DragThreshold * Screen::Size().Y) {
        press.IsDragging = true;
        press.Clicked = nullptr;
        if (press.Pressed.Get() != press.Dragged.Get()) {
            // The exchange empties Pressed, so End does not send a second OnPointerUp. An object
            // that is both pressed and dragged keeps its press until the end.
            DeliverPointerEvent(std::exchange(press.Pressed, nullptr).Get(), &IPointerPressHandler::OnPointerUp, event);
        }
        DeliverPointerEvent(press.Dragged.Get(), &IDragHandler::OnBeginDrag, event);
    }
    if (press.IsDragging) {
        DeliverPointerEvent(press.Dragged.Get(), &IDragHandler::OnDrag, event);
    }
}

void PointerRouter::End(const Press& press, const PointerEvent& event) {
    DeliverPointerEvent(press.Pressed.Get(), &IPointerPressHandler::OnPointerUp, event);
    if (press.IsDragging) {
        DeliverPointerEvent(press.Dragged.Get(), &IDragHandler::OnEndDrag, event);
    } else if (press.Clicked.Get() == FindPointerTarget<IPointerClickHandler>(event.Hit)) {
        DeliverPointerEvent(press.Clicked.Get(), &IPointerClickHandler::OnPointerClick, event);
    }
}

}  // namespace Engine
