#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/paths/path_seeker.h"
#include "workers/ai/ai_movement_controller.h"

namespace Game {

class GameManager;
class GamePauseManager;
class IPathGraph;
class WorkerFacade;

/// Walks one worker along its path of way points, a step each frame at the worker's speed, and hands it to the
/// teleport of a way point that has one. The same tick counts down the worker's time-limited speed factors. It never
/// changes the worker's depth.
class WorkerMovementController final : public Service, public IAIMovementController, public ITickable {
public:
    WorkerMovementController();
    ~WorkerMovementController() override;

    // IAIMovementController
    void Reset() override;
    void MoveTo(SceneObject& target, bool inclusive) override;
    void MoveTo(Vector3 target, bool inclusive) override;
    bool IsMoving() const override;
    WayPoint* GetLatestWayPoint() const override { return _latestWayPoint; }
    WayPoint* GetPreviousWayPoint() const override { return _previousWayPoint; }
    Vector2 GetMoveVector() const override;
    void SetBetweenSubLevel(bool value) override { _isBetweenSubLevel = value; }
    bool IsBetweenSubLevel() const override { return _isBetweenSubLevel; }

    /// The base speed times the worker's walking factor; a way point's own factor is not in it.
    float GetSpeed() const;
    /// The way point whose teleport took the worker last; null before any did.
    WayPoint* GetLatestTeleportWayPoint() const { return _latestTeleportPoint; }
    float GetEpsilon() const { return *_epsilon; }

    void Tick() override;

protected:
    void Construct() override;

private:
    bool IsRunning() const;
    void Walk(float deltaTime);
    /// Completes the way point the worker stands on and lets the next one's teleport take it.
    void TryTeleport(WayPoint& point);
    void CountDownMultipliers(float deltaTime);

    Inject<float> _epsilon{"Epsilon"};
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IPathGraph> _pathGraph;
    Inject<float> _speed{"Speed"};
    Inject<SceneObject> _transform{"WorkerRoot"};
    Inject<WorkerFacade> _workerFacade;

    std::optional<PathSeeker> _pathSeeker;
    WayPoint* _latestWayPoint = nullptr;
    WayPoint* _previousWayPoint = nullptr;
    WayPoint* _latestTeleportPoint = nullptr;
    bool _isBetweenSubLevel = false;
};

}  // namespace Game
