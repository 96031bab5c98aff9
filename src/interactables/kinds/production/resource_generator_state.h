#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class GameManager;

/// Adds its balance's `Give` to the stock every `FloatParam0` seconds of play until a worker starts work on the
/// object; from then on it stays still. The work itself gives nothing.
class ResourceGeneratorState final : public BaseState {
public:
    void Enter() override;
    void Tick() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void OnHintShown(UIHint& hint) override;

    bool IsStopped() const { return _upgradingVan; }

private:
    float GetPeriod() const;

    Inject<GameManager> _gameManager;

    float _currentTimeout = 0;
    bool _upgradingVan = false;
    bool _producing = false;
};

}  // namespace Game
