#pragma once

#include <span>
#include <string>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. It is listed from the frame in which it begins to the one in which it ends.
struct Touch {
    /// The finger that the mouse stands for while its button is down.
    static constexpr int MouseFinger = -1;

    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// How far it moved since the last frame.
    Vector2 Delta;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. Positions are screen pixels from the lower left.
///
///     for (const Touch& touch : Input::Touches()) { ... }
///     if (Input::WasPressed(Key::Escape)) { ... }
///
/// The mouse is also a finger, and the first finger is also the mouse, so code written for either works with both.
/// Every press lasts at least one frame, however quick it was. Nothing changes within a frame.
namespace Input {

/// In the order in which they began.
std::span<const Touch> Touches();

/// Where the mouse or the first finger is, or last was.
Vector2 MousePosition();
/// Whether a mouse is over the window, and so can hover.
bool IsMousePresent();
/// These three are about the left button.
bool IsMouseHeld();
bool WasMousePressed();
bool WasMouseReleased();
/// Notches turned in this frame: Y is positive away from the player, X to the right.
Vector2 Wheel();

bool IsHeld(Key key);
bool WasPressed(Key key);
/// Also true each time that a held key repeats, as text editing wants.
bool WasPressedOrRepeated(Key key);
bool WasReleased(Key key);
/// UTF-8. A frame that has typed text has no key press, so their order is never in doubt.
const std::string& TypedText();

}  // namespace Input

}  // namespace Engine
