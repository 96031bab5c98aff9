#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class GameManager;
class SceneManager;

/// The intro comics before the first level. The comics player ends the state.
class ComicsState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;

private:
    void OnIntroSceneSwitched(bool isLoaded);

    Inject<GameManager> _gameManager;
    Inject<SceneManager> _sceneManager;
};

}  // namespace Game
