#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/math/vector.h"

/// The one way in for input: the window, scripts and tests all report here, and `Input` shows it from the next frame.
///
///     InputQueue::Click({640, 360});
///     Step(2);  // One frame for the press, one for the release.
///
/// Reports keep their order. One that would hide another within a frame waits for the frame after.
namespace Engine::InputQueue {

void MoveMouse(Vector2 position);
void PressMouse(Vector2 position);
void ReleaseMouse(Vector2 position);
void Click(Vector2 position);
void LeaveWindow();
void TurnWheel(Vector2 notches);

void PressFinger(int fingerId, Vector2 position);
void MoveFinger(int fingerId, Vector2 position);
void ReleaseFinger(int fingerId, Vector2 position);

/// Pressing a key that is held repeats it.
void PressKey(Key key);
void ReleaseKey(Key key);
void TapKey(Key key);
void Type(std::string text);

/// Cancels every touch and releases every key, as when the application goes to the background.
void CancelAll();

/// Whether everything reported has been shown.
bool IsEmpty();

}  // namespace Engine::InputQueue
