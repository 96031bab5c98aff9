#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class GameManager;
struct FrozenStateChangedSignal;

namespace Converter {

/// A converter: on the first frame of play on which any kind of its balance's `Cost` is in stock, it takes the whole
/// cost and turns it over for `FloatParam0` seconds under a round timer. It gives nothing itself; whatever the object
/// gives comes from its workers. Ice on its way point holds a running conversion, as it holds a timed producer. Not the
/// production building's state of the same name.
class ProductionState final : public BaseState {
public:
    void Enter() override;
    void Tick() override;
    void Exit() override;

    virtual void SetSpeedMultiplier(float multiplier);
    virtual bool TrySetSpeedMultiplier(float multiplier);
    /// Seconds until the running conversion ends; the largest float while frozen.
    virtual float GetLastTime() const;
    bool IsProducing() const { return _producing; }

    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;

private:
    void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);
    void StartConversion();
    float GetPeriod() const;

    Inject<GameManager> _gameManager;

    bool _isFrozen = false;
    float _currentMultiplier = 1;
    float _speedMultiplier = 1;
    float _currentTimeout = 0;
    bool _producing = false;
};

}  // namespace Converter

}  // namespace Game
