#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

class IPathGraph;
class SwitchingBuilding;
class WayPoint;

/// Leaves a raft or a lift alone unless its crossing opens the way to something else that waits to be worked: always
/// ready, it would otherwise keep a worker going to and fro, and bar each time the place where it lands.
class SwitchingFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 10000;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;

private:
    /// Whether one of the targets is cut off from the home of the building's workers by it alone.
    static bool IsOpeningTheWay(DiContainer& level, const SwitchingBuilding& building,
                                const std::vector<IInteractableTarget*>& targets);
    /// Whether the way between the way points is barred, and only where the building stands.
    static bool IsBarredOnlyBy(IPathGraph& graph, int start, int end, const WayPoint& place);
};

}  // namespace Game
