#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class BoosterHandler;
class GameManager;
class TransitionManager;
class WindowManager;

/// The level is on screen and frozen while the chosen boosters are applied. It starts with the scene level number and
/// the attention point, where the opening circle is centred.
class BoosterApplyingState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;
    void Dispose() override;

private:
    void OnBoostersApplied();

    Inject<GameManager> _gameManager;
    Inject<WindowManager> _windowManager;
    Inject<TransitionManager> _transitionManager;
    Inject<BoosterHandler> _boosterHandler;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
