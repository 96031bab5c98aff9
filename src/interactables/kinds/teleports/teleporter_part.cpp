/*
 * Ties three neighbouring way points to their teleporter and tells which of them a worker reached
 * last. The constructor hooks the points, so a part is ready for `CheckState` as soon as it is
 * made.
 */
#include "interactables/kinds/teleports/teleporter_part.h"

#include "map/paths/way_point.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"

namespace Game {

TeleporterPart::TeleporterPart(WayPoint* inner, WayPoint* central, WayPoint* outer, ITeleport* parent)
    : InnerPoint(inner), CentralPoint(central), OuterPoint(outer), ParentTeleport(parent) {
    Attach();
}

void TeleporterPart::Attach() const {
    for (WayPoint* point : {InnerPoint, CentralPoint, OuterPoint}) {
        // A mouth at the end of a path lacks a neighbour on one side.
        if (point != nullptr) {
            point->SetTeleport(ParentTeleport);
        }
    }
}

TeleporterPart::State TeleporterPart::CheckState(IAIFacade& worker) const {
    const WayPoint* latest = worker.GetMovementController().GetLatestWayPoint();
    // Has to come first: a worker without a way point would otherwise match a side of the mouth
    // that is null too.
    if (latest == nullptr) {
        return State::None;
    }
    if (latest == OuterPoint) {
        return State::Outer;
    }
    if (latest == CentralPoint) {
        return State::Central;
    }
    return latest == InnerPoint ? State::Inner : State::None;
}

}  // namespace Game
