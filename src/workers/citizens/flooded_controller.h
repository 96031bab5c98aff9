#pragma once

#include <vector>

#include "workers/citizens/citizen_controller.h"
#include "workers/orders/rescue_target.h"

namespace Game {

class StateController;

/// A citizen caught on a flooded map of several floors. Once the way from it to the main crew's home opens, it makes
/// its way floor by floor, by one "Wait" and one "Resolve" marker a floor, waiting beside a "Wait" marker whenever
/// the way on is still shut, and at last boards its rescue boat. It never gives up a route once started.
class FloodedController final : public CitizenController, public IRescueTarget {
public:
    /// The markers that one leg waits for: the way to any of them open lets it go on.
    using WaitGroup = std::vector<Engine::SceneObject*>;

    /// The rescue boat, which the flooded spawn state gives it.
    StateController* TargetController = nullptr;

    void SetTargetController(StateController* target) override { TargetController = target; }
    /// Builds the route once; the delay is not used.
    void GoHomeTask(float delay) override;

private:
    /// One floor's leg, with the wait groups and the "Resolve" markers still ahead.
    void GoToPoint(std::vector<WaitGroup> wait, std::vector<Engine::SceneObject*> resolve);
    void AtResolve(const std::vector<WaitGroup>& wait, const std::vector<Engine::SceneObject*>& resolve);
    /// Waits beside the marker for the way to the boat and for the boat itself, then boards it.
    void PushWaitForTheBoat(Engine::SceneObject& marker);
    void PushBoarding();
    /// Straight to the main home, when the markers do not make a route.
    void PushFallBack();
    /// Per floor at or below the citizen's own, the marker of that tag nearest to it by path, from the top floor down.
    std::vector<Engine::SceneObject*> RouteMarkers(std::string_view tag) const;
    float PathLengthToCitizen(const Engine::SceneObject& marker) const;
    int CountBlockedPoints(const Engine::SceneObject& from, const Engine::SceneObject& to) const;

    Inject<AIWaitTargetStateTaskFactory> _aiWaitTargetStateTaskFactory;
    bool _isGoHome = false;
};

}  // namespace Game
