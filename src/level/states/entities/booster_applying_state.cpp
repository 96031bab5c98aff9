#include "level/states/entities/booster_applying_state.h"

#include "level/states/game_manager.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

void BoosterApplyingState::Start(const GameStateArgs& /*args*/) {
    SetReady(true);
    // TODO: hide LoadingLevelWindow too, once the level windows are built.
    _windowManager->Hide<InfinityLoadingWindow>();
    // TODO: open the circle transition at the attention point (3 to 35, after 0.5 s, speed 33) once it is built.
    // TODO: hand the level number and OnBoostersApplied to the pre-level booster handler once the boosters exist.
    OnBoostersApplied();
}

void BoosterApplyingState::OnBoostersApplied() {
    _gameManager->ChangeState(GameState::PreGameplay);
    // TODO: fire UpdateBonusSignal {MultifunctionalHammer} once the bonuses declare it.
}

}  // namespace Game
