#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Keeps what a tap can turn into work now: on this sub-level, takes taps, is not busy and has its workers free.
class AviabilityFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 0;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;

private:
    static bool IsKept(DiContainer& level, IInteractableTarget* target);
};

}  // namespace Game
