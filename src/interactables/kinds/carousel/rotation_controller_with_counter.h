#pragma once

#include "interactables/kinds/carousel/rotation_controller.h"

namespace Game {

/// A carousel that counts its turns: its first turn is a quarter step in a quarter of the interaction time, and on
/// turn `TargetInteract` it makes a half step, after which every child can be worked. The wheel in the middle, the
/// current state's object, turns along with each turn.
class RotationControllerWithCounter final : public RotationController {
public:
    int TargetInteract = 2;

    void Describe(Fields& fields) override;
    void Click(IButton& button) override;

    /// This is the turn of the half step.
    bool IsHalfPath() const { return _countInteract == TargetInteract; }
    float GetWheelAngle() const { return _currentAngle; }

protected:
    void InitializeInternal() override;
    void OnGamePauseChanged(const GamePauseChangedSignal& signal) override;

private:
    /// The wheel follows a child's path, unless it is already turning.
    void TurnWheel(const std::vector<Vector3>& path, float seconds);

    int _countInteract = 0;
    float _currentAngle = 0;
    Engine::Tween _rotationSequence;
};

}  // namespace Game
