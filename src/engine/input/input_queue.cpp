/*
 * Turns each call into a report at the back of the shared queue, where it waits for `InputState`
 * to apply it. Mouse calls become finger calls with `Touch::MouseFinger`, so both take one path.
 */
#include "engine/input/input_queue.h"

#include "engine/input/input_state.h"

namespace Engine {

namespace {

void Enqueue(InputState::Report report) {
    // `Current()` catches up with the frame before the report is added, so a report made now is
    // first looked at in the next frame.
    InputState::Current().Queue.push_back(std::move(report));
}

}  // namespace

void InputQueue::MoveMouse(Vector2 position) {
    MoveFinger(Touch::MouseFinger, position);
}

void InputQueue::PressMouse(Vector2 position) {
    PressFinger(Touch::MouseFinger, position);
}

void InputQueue::ReleaseMouse(Vector2 position) {
    ReleaseFinger(Touch::MouseFinger, position);
}

void InputQueue::Click(Vector2 position) {
    // Both are queued at once, but the release is refused while the touch has just begun, so it
    // shows one frame later.
    PressMouse(position);
    ReleaseMouse(position);
}

void InputQueue::LeaveWindow() {
    Enqueue(InputState::LeaveReport{});
}

void InputQueue::TurnWheel(Vector2 notches) {
    Enqueue(InputState::WheelReport{notches});
}

void InputQueue::PressFinger(int fingerId, Vector2 position) {
    Enqueue(InputState::PointerReport{InputState::Action::Press, fingerId, position});
}

void InputQueue::MoveFinger(int fingerId, Vector2 position) {
    Enqueue(InputState::PointerReport{InputState::Action::Move, fingerId, position});
}

void InputQueue::ReleaseFinger(int fingerId, Vector2 position) {
    Enqueue(InputState::PointerReport{InputState::Action::Release, fingerId, position});
}

void InputQueue::PressKey(Key key) {
    Enqueue(InputState::KeyReport{key, true});
}

void InputQueue::ReleaseKey(Key key) {
    Enqueue(InputState::KeyReport{key, false});
}

void InputQueue::TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void InputQueue::Type(std::string text) {
    Enqueue(InputState::TextReport{std::move(text)});
}

void InputQueue::CancelAll() {
    Enqueue(InputState::CancelReport{});
}

// Catches up first, so what this frame could show no longer counts.
bool InputQueue::IsEmpty() {
    return InputState::Current().Queue.empty();
}

}  // namespace Engine
