/*
 * Keeps a map from each favoured object to the effect playing around it. Show adds an entry, Hide
 * removes it and stops the effect, and the end of the level empties the map and blocks later Show
 * calls.
 */
#include "fx/aura/fx_booster_aura_manager.h"

#include "engine/container/signal_bus.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "level/states/game_state_signals.h"

namespace Game {

void FXBoosterAuraManager::Construct() {
    _signalBus->Subscribe(this, &FXBoosterAuraManager::OnGameStateChanged);
}

void FXBoosterAuraManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXBoosterAuraManager::OnGameStateChanged);
}

void FXBoosterAuraManager::Show(IFXSettingsProvider& provider) {
    if (_unspawned || HasAura(provider)) {
        return;
    }
    // The position is read once, as the aura starts.
    const Vector3 at = provider.GetFXPosition() + Vector3(0, 0, InFront);
    FXPlayable* aura = _fxPlayer->Play(_fxAura, std::make_shared<VectorPositionProvider>(at), -1);
    if (aura != nullptr) {
        _auras.emplace(&provider, Weak<FXPlayable>(aura));
    }
}

void FXBoosterAuraManager::Hide(IFXSettingsProvider& provider) {
    const auto found = _auras.find(&provider);
    if (found == _auras.end()) {
        return;
    }
    const Weak<FXPlayable> aura = found->second;
    _auras.erase(found);
    if (aura) {
        aura->Stop();
    }
}

void FXBoosterAuraManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::GameOver && signal.NewGameState != GameState::Victory) {
        return;
    }
    // Taking the whole map first leaves _auras empty while the effects stop, so a Hide during this
    // loop finds no entry and cannot disturb the iteration.
    for (const auto& [provider, aura] : std::exchange(_auras, {})) {
        if (aura) {
            aura->Stop();
        }
    }
    _unspawned = true;
}

}  // namespace Game
