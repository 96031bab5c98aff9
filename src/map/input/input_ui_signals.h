#pragma once

namespace Game {

/// A part of the interface that can hold back input while it shows: a tutorial step, a picker, a window.
class IUIElement {
public:
    virtual ~IUIElement() = default;
};

/// The element starts holding back input. The input service keeps a list of such elements.
struct InputUIBlockedSignal {
    IUIElement* Element = nullptr;
};

/// The element no longer holds back input.
struct InputUIUnblockedSignal {
    IUIElement* Element = nullptr;
};

}  // namespace Game
