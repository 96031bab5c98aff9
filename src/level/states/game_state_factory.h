#pragma once

#include <functional>

#include "core/prelude.h"
#include "level/states/game_state.h"

namespace Game {

class GameStateEntity;

/// Makes a fresh state object for each switch, injected at that moment, so that its collaborators may come into
/// being after the state machine.
class GameStateFactory final : public Service {
public:
    std::shared_ptr<GameStateEntity> CreateState(GameState state);

private:
    Inject<DiContainer> _container;
};

}  // namespace Game
