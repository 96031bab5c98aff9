#pragma once

#include "level/settings/level_settings.h"
#include "level/states/game_manager_settings.h"
#include "level/states/game_state_entity.h"

namespace Game {

class AsyncManager;
class ISaveManager;

/// The level is lost: after a pause it counts the failure and offers the briefing, or first a booster. It starts with
/// the level's `LevelSettings`, by value, as element 0.
class GameOverState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;
    void Dispose() override;

private:
    /// It outlives the state: a lost strike-five level goes on to the menu at once, and is still counted.
    static Routine CountFailure(std::shared_ptr<GameOverState> self, std::optional<LevelSettings> settings);

    Inject<AsyncManager> _asyncManager;
    Inject<GameStateSettings::GameOver> _settings;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
