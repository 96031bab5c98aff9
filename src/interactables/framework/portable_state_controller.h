#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

/// A state of a carried object. Its own pipeline finishes the work and puts the object down at the next stop, so the
/// controller leaves a finished interaction on it alone.
class IPortableState {
public:
    virtual ~IPortableState() = default;
};

/// An object that workers carry from stop to stop. Put down at its last stop, it completes itself and the forward
/// object that stands waiting there.
class PortableStateController final : public ForwardStateController {
public:
    /// The stops, in order.
    std::vector<WayPoint*> WayPoints;

    void Describe(Fields& fields) override;

    void OnInteractionFinished(int multiplier) override;
    void OnFireworkRocketHit() override;

    WayPoint* GetNextWaypoint() const;
    /// Puts the object down at its next stop.
    void ReleasePoint();

private:
    void CompleteAt(const WayPoint& point);

    int _currentWayPoint = 0;
};

}  // namespace Game
