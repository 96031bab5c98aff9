#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class GameManager;
class WindowManager;

/// The level is on screen and frozen while the chosen boosters are applied.
class BoosterApplyingState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;

private:
    void OnBoostersApplied();

    Inject<GameManager> _gameManager;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
