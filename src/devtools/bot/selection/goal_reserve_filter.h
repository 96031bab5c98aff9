#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Keeps the stock that the level's unfinished goals need: an object that is no goal's target is skipped while its
/// cost would take the stock of a resource below what the count goals ask for and the goals' own targets cost. So the
/// bot does not build a home with the wood that it must collect, nor spend on a fence the food that a goal's stump
/// needs.
class GoalReserveFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 50;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;
};

}  // namespace Game
