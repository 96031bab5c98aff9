#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class GameManager;
class GamePauseManager;
class GameWindowManagerMirror;
class IGameAnalyticsGroup;
class IInputManager;
class ISaveManager;
class SceneManager;
class WindowManager;

/// The level waits for the player's first tap.
class PreGameplayState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;
    void Tick() override;

    /// The player has started the level: a tap on the map while nothing covers it, or a tutorial or comics window
    /// that takes the first tap, and the level still waits for it. The objects' tap gate asks it too.
    bool IsInputTriggered() const;

private:
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _pauseManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _analytics;
    Inject<IInputManager> _inputManager;
    Inject<SceneManager> _sceneManager;
    Inject<WindowManager> _windowManager;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
};

}  // namespace Game
