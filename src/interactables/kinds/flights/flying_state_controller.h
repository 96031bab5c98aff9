#pragma once

#include "engine/tween/tween.h"
#include "interactables/framework/forward_state_controller.h"
#include "interactables/framework/providers/moving_provider.h"

namespace Game {

class IPathGraph;
struct GamePauseChangedSignal;

/// The controller of a level object that another object launches to a point on the map: a log thrown off a cart, a
/// resource tossed to its drop point. It flies there in one second along an arc whose height grows with the distance of
/// the flight's middle from the map's origin. Landing on a way point (`AttachToGraphAfter`), it takes that point and
/// bars it from the start, may clear what stood there, and becomes a map object with an outline; otherwise it only
/// lands and tells its launcher.
class FlyingStateController final : public ForwardStateController, public IMovingProvider {
public:
    static constexpr float FlightSeconds = 1;

    bool AttachToGraphAfter = true;
    /// Destroys the other level objects on the landing way point when it lands there.
    bool RemoveAllInPath = false;
    bool NextStateAfterFlying = false;

    void Describe(Fields& fields) override;
    void Initialize() override;

    bool IsTutorial() const override { return _isTutorial; }
    void SetTargetPoint(Vector3 point) override;

    /// Only once it has landed on a way point.
    void NotifyPathBlocked() override;
    bool IsShowingOutline() const override;

    bool IsFlying() const { return _flight.IsActive(); }

private:
    void FlyTo(Vector3 point, std::function<void()> landed);
    void LandOnWayPoint(WayPoint& point);
    void LandInPlace();
    /// Every other level object standing there loses its task and goes.
    void ClearWayPoint(const WayPoint& point);
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    bool _isTutorial = false;
    bool _isOutline = false;
    Engine::Tween _flight;
    Inject<IPathGraph> _flightGraph;
};

}  // namespace Game
