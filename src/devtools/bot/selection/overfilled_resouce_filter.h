#pragma once

#include <map>

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

/// What the consumers among the targets ask for together, and what the unfinished count goals ask the stock to reach:
/// a producer of the very resource that a goal collects is never overfilled before the goal is met.
std::map<EResourceType, int> SumResourceDemand(DiContainer& level, const std::vector<IInteractableTarget*>& targets);

/// Skips a producer whose resource, drawn at random among those it gives, is already stocked to what every consumer
/// on the map, on every floor, asks for together.
class OverfilledResouceFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 100;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;
};

}  // namespace Game
