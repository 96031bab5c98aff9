#pragma once

#include <vector>

#include "interactables/framework/base_state.h"

namespace Game {

class WorkerView;
struct GamePauseChangedSignal;

/// A state that moves its own picture, or a list of other scene objects, in a straight line to a point set from the
/// state: a gate's wings sliding apart, planks pushed over a gap. It sets off once the object can be reached, or at
/// once with `MoveOnEnter`, also outside play but never while the game is paused, and ends when the first of them is
/// there.
class MovingObjectsState final : public BaseState {
public:
    bool MoveOnEnter = false;
    bool ToNextStateAfterMove = false;
    /// With none, the state's own object moves.
    std::vector<SceneObject*> ObjectsToMove;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Tick() override;
    void PauseTick() override { Tick(); }

    bool IsMoving() const { return _isMoving; }

private:
    /// One step of the objects; true once they are there.
    bool Step();
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    Vector2 _targetPoint;
    float _speed = 5;
    WorkerView* _workerView = nullptr;
    Vector2 _worldTargetPoint;
    bool _isMoving = false;
    bool _isPaused = false;
    /// Its pause listener lasts as long as its object, over every entry.
    bool _isSubscribed = false;
};

}  // namespace Game
