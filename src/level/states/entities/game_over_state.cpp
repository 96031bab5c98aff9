#include "level/states/entities/game_over_state.h"

#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "save/save_manager.h"

namespace Game {

void GameOverState::Start(const GameStateArgs& /*args*/) {
    SetReady(true);
    // TODO: read args[0] as the level's LevelSettings, and fire the LevelFailed achievement event unless the level
    // is a strike-five one, once both are built.
    _asyncManager->StartRoutine(CountFailure(Keep(this)));
}

void GameOverState::Dispose() {
    GameStateEntity::Dispose();
    // TODO: stop the GameOver sound and let the music return, once the UI sounds are built.
}

Routine GameOverState::CountFailure(std::shared_ptr<GameOverState> self) {
    // TODO: play the GameOver sound with the music pushed out for 1 s, once the UI sounds are built.
    co_await Seconds(self->_settings->WaitingTime);
    self->_saveManager->GetActiveStorage().IncreaseLevelsFailCount();
    // TODO: count the failure of the settings' level and type, and advise a booster from the third failure, once the
    // level settings, the boosters and the booster offer window are built.
    // TODO: show the briefing window once it is built.
}

}  // namespace Game
