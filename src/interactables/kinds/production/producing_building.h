#pragma once

#include "interactables/kinds/production/resource_building.h"

namespace Game {

/// A resource building whose levels are worker-run producers: every level, the top one too, takes a worker, and the
/// building moves one level up each time a worker's stay ends, until its top level.
class ProducingBuilding final : public ResourceBuilding {
public:
    /// The resource building's update, then every level is made workable again.
    void UpdateState() override;
    /// The current state's own answer; false without one.
    bool IsInteractable() const override;
    /// The state's finish and the interaction signals, without the script event; one level up below the top.
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace Game
