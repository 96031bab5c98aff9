#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class GameManager;
class ISaveManager;
class SceneManager;

/// The first state: it fills in what a new save lacks, and leads to the intro, the menu or a level.
class EmptyState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;
    void Tick() override;

private:
    bool _autoLoad = false;
    bool _intro = false;

    Inject<GameManager> _gameManager;
    Inject<ISaveManager> _saveManager;
    Inject<SceneManager> _sceneManager;
};

}  // namespace Game
