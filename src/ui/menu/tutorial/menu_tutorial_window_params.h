#pragma once

#include <functional>
#include <string>

#include "engine/math/vector.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// On which side of the element the arrow and the text go; one value at a time. Numbers are data.
enum class EAlign {
    Center = 1,
    Right = 2,
    Left = 4,
    Up = 8,
    Down = 16,
    RightDown = 32,
    LeftDown = 64,
    RightUp = 128,
    LeftUp = 256
};

/// One menu tutorial: which element it points at, what it says and what closing it does.
struct MenuTutorialWindowParams {
    /// The key of the text, and the id under which the save remembers that it has appeared.
    std::string IdTutorial;
    Engine::RectTransform* Object = nullptr;
    std::function<void()> Callback;
    EAlign Align = static_cast<EAlign>(0);
    /// For the callers; the window does not read it.
    bool WithoutOk = false;
    float SizeHole = 1;
    /// Seconds between the request and the overlay.
    float ShowDelay = 0.5f;
    Engine::Vector3 Offset;
};

/// A menu tutorial window hid; the record is the very one it showed.
struct TutorialCompleteSignal {
    const MenuTutorialWindowParams* TutorialWindowParams = nullptr;
};

}  // namespace Game
