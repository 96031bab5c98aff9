#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class GameManager;
class SceneManager;

/// The home screen: loads the menu scene, and on the first entry after start-up waits for the content.
class MenuState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;

private:
    void OnMenuSceneSwitched(bool isLoaded);

    GameState _previousState = GameState::Empty;

    Inject<GameManager> _gameManager;
    Inject<SceneManager> _sceneManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
