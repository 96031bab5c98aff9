#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Skips a producer whose resource, drawn at random among those it gives, is already stocked to what every consumer
/// on the map asks for together.
class OverfilledResouceFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 100;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;
};

}  // namespace Game
