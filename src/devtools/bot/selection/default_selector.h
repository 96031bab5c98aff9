#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// The fallback: ranks every target, those of unfinished goals first and random restorable sources last, and takes
/// the best; equal scores keep their order.
class DefaultSelector final : public Service, public IBotObjectSelectorWithPriority {
public:
    int Priority = 0;

    int GetPriority() const override { return Priority; }
    IInteractableTarget* Select(DiContainer& level, const std::vector<IInteractableTarget*>& targets) override;

    static int Score(DiContainer& level, IInteractableTarget* target);
};

}  // namespace Game
