#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace Engine {

class SceneObject;

/// An object that shows or can be tapped on the screen, or that has such an object beneath it. It may be covered.
struct VisibleObject {
    SceneObject* Object = nullptr;
    /// From the root. The second of several siblings of one name is "Name[2]", and so on.
    std::string Path;
    /// The part of the screen that it takes, or else that the objects beneath it take.
    Rect Area;
    /// Without markup.
    std::string Text;
    /// Where a tap reaches its control or its collider; nothing when it takes no taps.
    std::optional<Vector2> TapPoint;
};

/// The screen as a script sees it.
namespace VisibleObjects {

/// Parents before their children.
std::vector<VisibleObject> List();

/// The object whose path ends in these whole names, or is this path if it begins with a slash. A name without a number
/// stands for any sibling of that name. Of several, the first that takes taps wins, or else the first.
std::optional<VisibleObject> Find(std::string_view path);

/// Its own tap point, or that of the first object beneath it that has one, or else its middle.
Vector2 GetTapPoint(const VisibleObject& target);

}  // namespace VisibleObjects

}  // namespace Engine
