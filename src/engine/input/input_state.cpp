/*
 * Once a frame, clears what lasted one frame and applies queued reports in order until one is
 * refused. The refused report stays at the front and holds back all behind it, which keeps their
 * order. The work is done in the input phase, or earlier if `Current()` is called first.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/time.h"

namespace Engine {

namespace {

bool BeganOrEnded(const Touch& touch) {
    return touch.Phase == TouchPhase::Began || touch.IsLifted();
}

void FollowPointer(Touch& touch, const InputState::PointerReport& report) {
    // Adds up over several reports: moves of 3 and then 2 pixels give 5. A release keeps the
    // movement made before it in the frame.
    touch.Delta += report.Position - touch.Position;
    touch.Position = report.Position;
    if (report.What == InputState::Action::Release) {
        touch.Phase = TouchPhase::Ended;
    } else if (touch.Delta != Vector2{}) {
        touch.Phase = TouchPhase::Moved;
    }
}

}  // namespace

InputState::InputState() : _frame(Time::Frame()) {
    Runtime::On(FramePhase::Input).Add(this, &InputState::CatchUp);
}

InputState& InputState::Current() {
    InputState& state = Runtime::Get<InputState>();
    state.CatchUp();
    return state;
}

void InputState::CatchUp() {
    // Stores the new frame while comparing the old one, so further calls within a frame change
    // nothing.
    if (std::exchange(_frame, Time::Frame()) == Time::Frame()) {
        return;
    }
    ForgetLastFrame();
    const auto apply = [this](const auto& report) { return Apply(report); };
    while (!Queue.empty() && std::visit(apply, Queue.front())) {
        Queue.pop_front();
    }
    // A held finger, button or key is input under way, which the game may time, and a report left over is due.
    if (!Queue.empty() || !Touches.empty() || HeldKeys.any()) {
        Runtime::RequestFrame();
    }
}

void InputState::ForgetLastFrame() {
    // Lifted touches go only now, so that each was listed for the frame in which it ended.
    std::erase_if(Touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    Wheel = {};
    PressedKeys.reset();
    RepeatedKeys.reset();
    ReleasedKeys.reset();
    TypedText.clear();
}

bool InputState::Apply(const PointerReport& report) {
    const auto touch = std::ranges::find(Touches, report.FingerId, &Touch::FingerId);
    if (touch != Touches.end()) {
        // A further report, even a move, would overwrite the phase before anyone saw it.
        if (BeganOrEnded(*touch)) {
            return false;
        }
        FollowPointer(*touch, report);
    } else if (report.What == Action::Press) {
        // A move or release of an unlisted finger adds no touch and only updates the mouse below.
        Touches.push_back({report.FingerId, TouchPhase::Began, report.Position});
    }
    IsMousePresent = report.FingerId == Touch::MouseFinger;
    // Read after the press was added, so a first finger sets it at once, while a second finger
    // leaves it with the first.
    MousePosition = Touches.empty() ? report.Position : Touches.front().Position;
    return true;
}

bool InputState::Apply(const KeyReport& report) {
    const auto key = static_cast<size_t>(report.Which);
    // One change per key and frame; after typed text, every key report waits.
    if (PressedKeys[key] || RepeatedKeys[key] || ReleasedKeys[key] || !TypedText.empty()) {
        return false;
    }
    if (report.IsDown) {
        (HeldKeys[key] ? RepeatedKeys : PressedKeys).set(key);
    } else {
        // Releasing a key that was not held marks nothing.
        ReleasedKeys[key] = HeldKeys[key];
    }
    HeldKeys[key] = report.IsDown;
    return true;
}

bool InputState::Apply(const TextReport& report) {
    // Text waits for presses and repeats, but may share a frame with an earlier release.
    if (PressedKeys.any() || RepeatedKeys.any()) {
        return false;
    }
    TypedText += report.Text;
    return true;
}

bool InputState::Apply(const WheelReport& report) {
    Wheel += report.Notches;
    return true;
}

bool InputState::Apply(const LeaveReport&) {
    IsMousePresent = false;
    return true;
}

bool InputState::Apply(const CancelReport&) {
    if (PressedKeys.any() || std::ranges::any_of(Touches, BeganOrEnded)) {
        return false;
    }
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Canceled;
    }
    // Held keys become released in one step, and none stays held.
    ReleasedKeys |= std::exchange(HeldKeys, {});
    return true;
}

}  // namespace Engine
