#pragma once

#include "level/feedback/ui_hint.h"

namespace Game {

class IHintProvider;

/// The level's hint popups over objects and workers, as level objects ask for them. A provider has at most one popup
/// from `GetHint` at a time; removal drops it from the manager at once and returns it to the pool once it has faded
/// out.
class IUIHintManager {
public:
    virtual ~IUIHintManager() = default;

    /// A popup of the type over the provider, placed, fitted and fading in. It first
    /// takes away the provider's popup and one other popup that has every flag of the type (unless `NeedWater`).
    virtual UIHint* GetHint(IHintProvider& provider, UIHint::UIHintType type) = 0;
    /// Whoever shows it.
    virtual void RemoveHint(UIHint& hint) = 0;

    /// A popup straight from the pool, outside the one popup of each provider: its taker returns it with
    /// `ReturnHint`, and nothing else takes it away.
    virtual UIHint* TakeHint(IHintProvider& provider, UIHint::UIHintType type) = 0;
    virtual void ReturnHint(UIHint& hint) = 0;
};

}  // namespace Game
