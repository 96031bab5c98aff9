#include "level/states/entities/booster_applying_state.h"

#include "content/transitions/transition_manager.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_handler.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/loading/loading_level_window.h"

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
    _windowManager->Hide<InfinityLoadingWindow>();
    _windowManager->Hide<LoadingLevelWindow>();
    const Vector2 attentionPoint = args.size() > 1 ? std::any_cast<Vector2>(args[1]) : Vector2{};
    _transitionManager->Circle(attentionPoint, OpeningFromRadius, OpeningToRadius, OpeningDelay, OpeningSpeed);
    const int level = args.empty() ? 0 : std::any_cast<int>(args[0]);
    _boosterHandler->Start(level, WhileCurrent(this, &BoosterApplyingState::OnBoostersApplied));
}

void BoosterApplyingState::Dispose() {
    GameStateEntity::Dispose();
    _boosterHandler->Clear();
}

void BoosterApplyingState::OnBoostersApplied() {
    _gameManager->ChangeState(GameState::PreGameplay);
    // The level's objects hear it once the bonus signals belong to the project's bus rather than the level's.
    _signalBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
}

}  // namespace Game
