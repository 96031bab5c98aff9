/*
 * Answers questions about this frame's input from the one shared `InputState`. Each call goes
 * through `Current()`, so the first in a frame applies the waiting reports and later ones read the
 * same picture. The mouse button is read from the oldest listed touch.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"

namespace Engine {

std::span<const Touch> Input::Touches() {
    return InputState::Current().Touches;
}

Vector2 Input::MousePosition() {
    return InputState::Current().MousePosition;
}

bool Input::IsMousePresent() {
    return InputState::Current().IsMousePresent;
}

bool Input::IsMouseHeld() {
    // False already in the frame of the release, when the touch is still listed but lifted.
    return !Touches().empty() && !Touches().front().IsLifted();
}

bool Input::WasMousePressed() {
    return !Touches().empty() && Touches().front().Phase == TouchPhase::Began;
}

bool Input::WasMouseReleased() {
    return !Touches().empty() && Touches().front().IsLifted();
}

Vector2 Input::Wheel() {
    return InputState::Current().Wheel;
}

bool Input::IsHeld(Key key) {
    return InputState::Current().HeldKeys[static_cast<size_t>(key)];
}

bool Input::WasPressed(Key key) {
    return InputState::Current().PressedKeys[static_cast<size_t>(key)];
}

bool Input::WasPressedOrRepeated(Key key) {
    return WasPressed(key) || InputState::Current().RepeatedKeys[static_cast<size_t>(key)];
}

bool Input::WasReleased(Key key) {
    return InputState::Current().ReleasedKeys[static_cast<size_t>(key)];
}

const std::string& Input::TypedText() {
    return InputState::Current().TypedText;
}

}  // namespace Engine
