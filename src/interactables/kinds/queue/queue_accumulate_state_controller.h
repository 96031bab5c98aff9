#pragma once

#include "engine/base/event.h"
#include "interactables/kinds/queue/queue_accumulate_controller.h"

namespace Game {

/// The queue whose customers walk at an even speed and are not moved on by their walks: each walk is told at its
/// start and at its end, with the walking customer and whether it walks up to the serving point, and whoever
/// listens (the serving object's component) sets the customers' states.
class QueueAccumulateStateController : public QueueAccumulateController {
public:
    Event<StateController*, bool> OnControllerStartMove;
    Event<StateController*, bool> OnControllerEndMove;

    StateController* CurrentController() const { return _currentController; }

    void OnDestroy() override;

protected:
    void AfterChangeState() override;

private:
    /// A walk at an even speed through the points, at whose start and end the way points are taken and freed for
    /// this same customer.
    void Walk(StateController& customer, const std::vector<Vector3>& points, bool towards);
};

}  // namespace Game
