#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

class GameManager;
class GameWindowManagerMirror;
class SceneManager;
class WindowManager;

/// Before play: starts it as soon as the level has loaded, without waiting for a first tap.
class PreGameplayBotBehaviour final : public Service, public IBotBehaviour {
public:
    bool IsAllowedToRun(GameState state) const override { return state == GameState::PreGameplay; }
    void Step() override;

private:
    Inject<GameManager> _gameManager;
    Inject<SceneManager> _sceneManager;
    Inject<WindowManager> _windowManager;
};

/// After a loss: closes the briefing that offers the level again.
class GameOverBotBehaviour final : public Service, public IBotBehaviour {
public:
    bool IsAllowedToRun(GameState state) const override { return state == GameState::GameOver; }
    void Step() override;

private:
    Inject<WindowManager> _windowManager;
};

/// After a win: goes on from the win window.
class VictoryBotBehaviour final : public Service, public IBotBehaviour {
public:
    bool IsAllowedToRun(GameState state) const override { return state == GameState::Victory; }
    void Step() override;

private:
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
};

}  // namespace Game
