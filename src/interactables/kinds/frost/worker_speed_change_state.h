#pragma once

#include "interactables/framework/base_state.h"

namespace Engine {
class ParticleRenderer;
}

namespace Game {

class WayPoint;
struct GamePauseChangedSignal;

/// Mud, snowdrifts or a swamp across the paths: every way point on the stretches from the object to its end points
/// slows the workers heading for it, and the effects show while it does. Normally the slowing holds from the entry
/// until the obstacle is cleared; with `InverseBehavior` clearing it starts the slowing, for good. It moves its own
/// controller on, so it stands under a plain `StateController`. `SlowedWayMarks` beside it mark the slowed road.
class WorkerSpeedChangeState final : public BaseState, public IDisposable {
public:
    std::vector<Engine::ParticleRenderer*> Effects;
    bool InverseBehavior = false;
    /// Given to every way point of the stretches.
    float SpeedMultiplier = 0.4f;
    std::vector<WayPoint*> EndPoints;

    void Describe(Fields& fields) override;

    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    void Dispose() override;
    void OnDestroy() override;

    /// The stretches found so far, one per reachable end point, without the start.
    const std::vector<std::vector<WayPoint*>>& GetPathways() const { return _pathways; }

private:
    void ApplySpeed();
    void ResetSpeed();
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    std::vector<std::vector<WayPoint*>> _pathways;
    WayPoint* _startPoint = nullptr;
};

}  // namespace Game
