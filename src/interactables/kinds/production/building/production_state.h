#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class GameManager;

namespace Buildings {

/// A production building's timer: `FloatParam0` seconds of play under a round bar, sped by the acceleration booster.
/// At its end the building hears of it and moves on, or, with `ToNextStateOnComplete`, is moved on at once. Not the
/// converter's state of the same name.
class ProductionState final : public BaseState {
public:
    bool ToNextStateOnComplete = false;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;

    /// What is left of the period; it runs down `GetSpeed()` times as fast as play.
    float GetCurrentTimeout() const { return _currentTimeout; }
    float GetSpeed() const { return _speed; }

private:
    float GetPeriod() const;

    Inject<GameManager> _gameManager;
    float _speed = 1;
    float _currentTimeout = 0;
};

}  // namespace Buildings

}  // namespace Game
