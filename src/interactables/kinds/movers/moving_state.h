#pragma once

#include <memory>
#include <vector>

#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/movement_provider.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class IPathGraph;
class IWorkerView;
class MovingStateController;
class PathSeeker;
struct GamePauseChangedSignal;

/// The state in which a way-point mover walks to its next stop, at `Speed` map units a second of play, along the
/// graph. It waits, facing the player, while the way on to its stop is barred, and faces its way as it walks: through
/// the object's worker view when it has one, else by turning its figures. Its figures stop with the game's pause.
class MovingState final : public BaseState, public IMovementProvider {
public:
    float Speed = 1;  ///< Map units a second.

    void Describe(Fields& fields) override;
    bool IsShowingOutline() const override { return false; }
    bool IsShowingHint() const override { return false; }
    /// Only starts the walk; the entry's bonus updates, sounds and path changes are the walk's to make.
    void Enter() override;
    void Tick() override;

    ~MovingState() override;

    void GoToPoint(WayPoint* wayPoint) override;
    void CompleteMoving(WayPoint* wayPoint) override;

    WayPoint* GetTargetWayPoint() const { return _targetWayPoint; }

protected:
    void Construct() override;

private:
    /// Nothing stands between the point and the stop.
    bool IsWayOpen(const WayPoint& from) const;
    void Face(Vector3 towards);
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    float _epsilon = 0.01f;
    std::vector<Engine::FigurePlayer*> _animations;
    WayPoint* _latestWayPoint = nullptr;
    IMovementProvider* _movementProvider = nullptr;
    MovingStateController* _movingStateController = nullptr;
    Inject<IPathGraph> _pathGraph;
    std::unique_ptr<PathSeeker> _pathSeeker;
    SceneObject* _transform = nullptr;
    InjectOptional<IWorkerView> _workerView;
    WayPoint* _targetWayPoint = nullptr;
};

}  // namespace Game
