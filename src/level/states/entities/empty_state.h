#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class GameManager;
class ISaveManager;
class NetworkTimeManager;
class SceneManager;

/// The first state: it fills in what a new save lacks, and leads to the intro, the menu or a level.
class EmptyState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;
    void Tick() override;

private:
    /// Seconds since 1900 by the trusted clock.
    double TrustedTotalSeconds() const;

    bool _autoLoad = false;
    bool _intro = false;

    Inject<GameManager> _gameManager;
    Inject<ISaveManager> _saveManager;
    Inject<SceneManager> _sceneManager;
    /// Absent in projects made of a few services only, which take the device's clock.
    InjectOptional<NetworkTimeManager> _networkTimeManager;
};

}  // namespace Game
