/*
 * Writes the starting values of a save and then hands over to the next state. Start does the
 * writing, while Tick holds back until the scene manager is both ready and initialized, since the
 * states that follow switch scenes.
 */
#include "level/states/entities/empty_state.h"

#include "content/network/network_time_manager.h"
#include "content/network/ntp_time.h"
#include "content/scenes/scene_manager.h"
#include "engine/runtime/time.h"
#include "level/states/game_manager.h"
#include "meta/lives/energy_settings.h"
#include "save/save_manager.h"

namespace Game {

double EmptyState::TrustedTotalSeconds() const {
    if (_networkTimeManager) {
        return _networkTimeManager->GetTotalSeconds();
    }
    // The cast comes before the division, so fractions of a second are kept: 1500 ms count as 1.5
    // s.
    return static_cast<double>(Time::UnixMilliseconds()) / 1000 + NtpTime::SecondsFrom1990To1970;
}

void EmptyState::Start(const GameStateArgs& /*args*/) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    storage.InitializeCurrentLevel(0);
    storage.InitializeLastPlayingTime(TrustedTotalSeconds());
    storage.InitializeLastGameState(GameState::Empty);
    // A first run starts with full lives whose restore timer counts from now.
    Energy::GameSettings lives;
    lives.LastRestoreTime = TrustedTotalSeconds();
    lives.LastLifeRestoreTime = lives.LastRestoreTime;
    storage.InitializeEnergyManagerSettings(lives);
}

void EmptyState::Tick() {
    if (!_sceneManager->IsReady() || !_sceneManager->IsInitialized()) {
        return;
    }
    SetReady(true);
    if (!_saveManager->GetActiveStorage().GetFirstEventLoaded() || _intro) {
        _gameManager->ChangeState(GameState::Comics);
        return;
    }
    // LevelLoadingState reads element 0 to choose its loading window; MenuState ignores its
    // arguments.
    _gameManager->ChangeState(_autoLoad ? GameState::LevelLoading : GameState::Menu, {_autoLoad});
}

}  // namespace Game
