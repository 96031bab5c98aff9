#pragma once

#include "level/feedback/ui_hint.h"

namespace Game {

class IHintProvider;

/// The level's hint popups over objects and workers.
class IUIHintManager {
public:
    virtual ~IUIHintManager() = default;

    /// A popup of the type over the provider, placed, fitted and fading in; null when none can be shown now.
    virtual UIHint* GetHint(IHintProvider& provider, UIHint::UIHintType type) = 0;
    /// Hides the popup and takes it back.
    virtual void RemoveHint(UIHint& hint) = 0;
};

}  // namespace Game
