#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"

namespace Engine {

class SceneObject;

/// Questions about the user interface as the player meets it. Points and rectangles are screen pixels.
///
///     if (Ui::IsPointerOver()) { return; }  // not a tap on the map
namespace Ui {

/// The topmost object with a graphic that takes taps there, or null.
SceneObject* Raycast(Vector2 screenPoint);
/// The topmost first.
std::vector<SceneObject*> RaycastAll(Vector2 screenPoint);
/// Whether the UI lies under the mouse or the first finger.
bool IsPointerOver();

/// Whether the object is on a canvas.
bool Contains(const SceneObject& object);
/// What masks and the screen's edges leave of its rectangle. Nothing if it is inactive, faded out or on no canvas.
std::optional<Rect> GetVisibleRect(SceneObject& object);
bool IsVisible(SceneObject& object);
/// Whether a tap on the middle of what is visible would reach a handler on this very object, and it would react.
bool TakesTaps(SceneObject& object);

/// Gives the object, or the nearest above it that takes clicks, a click without any pointer.
void Click(SceneObject& object);

}  // namespace Ui

}  // namespace Engine
