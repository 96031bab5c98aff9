/*
 * Turns a GameState value into a new state object, created through the container so that its
 * dependencies are injected. The factory keeps no reference to what it makes: the returned
 * shared_ptr passes to the caller, and two calls with the same value create two separate states.
 */
#include "level/states/game_state_factory.h"

#include <stdexcept>

#include "engine/container/di_container.h"
#include "level/states/entities/booster_applying_state.h"
#include "level/states/entities/comics_state.h"
#include "level/states/entities/empty_state.h"
#include "level/states/entities/game_over_state.h"
#include "level/states/entities/gameplay_state.h"
#include "level/states/entities/level_loading_state.h"
#include "level/states/entities/menu_state.h"
#include "level/states/entities/pre_gameplay_state.h"
#include "level/states/entities/victory_state.h"

namespace Game {

std::shared_ptr<GameStateEntity> GameStateFactory::CreateState(GameState state) {
    // There is no default label, so a compiler that checks switches over enums can point out an
    // enumerator added without a case.
    switch (state) {
        case GameState::Empty:
            // Empty has an object of its own like the other states, so asking for it does not
            // yield null.
            return _container->Create<EmptyState>();
        case GameState::Menu:
            return _container->Create<MenuState>();
        case GameState::LevelLoading:
            return _container->Create<LevelLoadingState>();
        case GameState::BoosterApplying:
            return _container->Create<BoosterApplyingState>();
        case GameState::PreGameplay:
            return _container->Create<PreGameplayState>();
        case GameState::Gameplay:
            return _container->Create<GameplayState>();
        case GameState::GameOver:
            return _container->Create<GameOverState>();
        case GameState::Victory:
            return _container->Create<VictoryState>();
        case GameState::Comics:
            return _container->Create<ComicsState>();
    }
    // Reached only by a value outside the enum. The enumerators run from 0 (Empty) to 8 (Comics),
    // so a GameState cast from 9 ends here.
    throw std::logic_error("Code should not be reached");
}

}  // namespace Game
