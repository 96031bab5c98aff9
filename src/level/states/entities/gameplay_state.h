#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

/// Play: the level's systems run while it is current.
class GameplayState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& /*args*/) override { SetReady(true); }
};

}  // namespace Game
