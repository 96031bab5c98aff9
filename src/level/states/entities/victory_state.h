#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

/// The level is won. The win sequence does the work, so the state never becomes ready.
class VictoryState final : public GameStateEntity {};

}  // namespace Game
