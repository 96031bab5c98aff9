#pragma once

#include <array>

#include "interactables/framework/state_controller.h"

namespace Game {

class SwitchableState;

/// An object that stands at one of two places, a raft or a lift: each worker interaction carries it to the other
/// place, its way point with it, for as long as the level lasts. Its two states stand at the two places.
class SwitchingBuilding final : public StateController {
public:
    void Initialize() override;

    /// On to the other place, quietly: no signals and no script events, and it never removes itself.
    void NextState() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;

    // The way-point graph: the object stands on the way point of its current place.
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(const WayPoint* point) const override;
    std::vector<WayPoint*> GetWayPoints() const override { return GetAttachWayPoints(); }
    std::vector<WayPoint*> GetAttachWayPoints() const { return {_wayPoints.begin(), _wayPoints.end()}; }
    void AttachToPath(WayPoint* point);
    void DetachFromPath(WayPoint* point);

    /// The object is linked to the far way point at once and leaves the near one half-way through the work.
    void SwitchAttachPoint();

private:
    int GetNextIndex() const;
    SwitchableState* GetSwitchable(int index) const;
    void TakeWayPoints();

    Inject<IPathGraph> _pathGraph;
    std::array<WayPoint*, 2> _wayPoints{};
};

}  // namespace Game
