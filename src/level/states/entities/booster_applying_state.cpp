#include "level/states/entities/booster_applying_state.h"

#include "content/transitions/transition_manager.h"
#include "level/states/game_manager.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

// The level opens in a widening circle around the attention point.
constexpr float OpeningFromRadius = 3;
constexpr float OpeningToRadius = 35;
constexpr float OpeningDelay = 0.5f;
constexpr float OpeningSpeed = 33;

}  // namespace

void BoosterApplyingState::Start(const GameStateArgs& args) {
    SetReady(true);
    // TODO: hide LoadingLevelWindow too, once the level windows are built.
    _windowManager->Hide<InfinityLoadingWindow>();
    const Vector2 attentionPoint = args.size() > 1 ? std::any_cast<Vector2>(args[1]) : Vector2{};
    _transitionManager->Circle(attentionPoint, OpeningFromRadius, OpeningToRadius, OpeningDelay, OpeningSpeed);
    // TODO: hand the level number and OnBoostersApplied to the pre-level booster handler once the boosters exist.
    OnBoostersApplied();
}

void BoosterApplyingState::OnBoostersApplied() {
    _gameManager->ChangeState(GameState::PreGameplay);
    // TODO: fire UpdateBonusSignal {MultifunctionalHammer} on the level scene's bus, once the project can reach it.
}

}  // namespace Game
