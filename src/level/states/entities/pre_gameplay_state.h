#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class GameManager;
class GamePauseManager;
class IGameAnalyticsGroup;
class IInputManager;
class ISaveManager;

/// The level waits for the player's first tap.
class PreGameplayState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;
    void Tick() override;

private:
    bool IsPlayerStarting() const;

    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _pauseManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _analytics;
    Inject<IInputManager> _inputManager;
};

}  // namespace Game
