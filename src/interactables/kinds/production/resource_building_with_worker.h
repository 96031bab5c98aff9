#pragma once

#include "interactables/kinds/production/resource_building.h"

namespace Game {

/// A resource building whose levels decide for themselves whether they can be worked. A finished interaction is the
/// level's own affair, with no event or signal of the controller, and the building never climbs past its top.
class ResourceBuildingWithWorker final : public ResourceBuilding {
public:
    /// Only settles `MaximumState`; the levels keep their designed flags.
    void UpdateState() override;
    bool IsInteractable() const override;
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace Game
