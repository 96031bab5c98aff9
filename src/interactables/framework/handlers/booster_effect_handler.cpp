/*
 * Decides in one place, Check, whether the object's aura is shown, and repeats that decision on
 * path, state and interaction signals. Check does nothing until OnAppliedBooster has seen the
 * start pack, and that flag is not reset afterwards.
 */
#include "interactables/framework/handlers/booster_effect_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "fx/aura/i_fx_booster_aura_manager.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/object_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/paths/path_changed_signal.h"
#include "meta/boosters/booster_scene_handler.h"
#include "meta/boosters/booster_scene_settings.h"

namespace Game {

void BoosterEffectHandler::Initialize() {
    _signalBus->Subscribe<PathAviabilityChangedSignal>(this, &BoosterEffectHandler::Check);
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &BoosterEffectHandler::Check);
    _signalBus->Subscribe<StateChangedSignal>(this, &BoosterEffectHandler::Check);
    _signalBus->Subscribe<PathChangedSignal>(this, &BoosterEffectHandler::Check);
    _signalBus->Subscribe(this, &BoosterEffectHandler::OnAppliedBooster);
}

void BoosterEffectHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void BoosterEffectHandler::OnAppliedBooster(const AppliedBoosterSignal& signal) {
    if (signal.BoosterType == BoosterType::StartPack) {
        _isBoosterStart = true;
        // Checked at once, since an object whose path is already open may get no further signal to
        // trigger it.
        Check();
    }
}

bool BoosterEffectHandler::GivesFromThePack() const {
    const BoosterSceneSettings* pack =
        _boosterSceneHandler ? _boosterSceneHandler->GetBoosterSettings(BoosterType::StartPack) : nullptr;
    if (pack == nullptr) {
        return false;
    }
    // Dereferenced without a test, so the caller must first make sure that the balance settings
    // exist, as Check does.
    const ResourceStacks& gives = _balanceSettingsProvider->GetBalanceSettings()->Give;
    // Only types are compared, so a pack with 5 of a resource matches an object that gives 1 of
    // it. An empty pack matches nothing.
    return std::ranges::any_of(pack->Resources, [&](const ResourceStack& packed) {
        return std::ranges::any_of(gives,
                                   [&](const ResourceStack& give) { return give.ResourceType == packed.ResourceType; });
    });
}

void BoosterEffectHandler::Check() {
    if (!_isBoosterStart || !_fxBoosterAuraManager) {
        return;
    }
    const BalanceSettings* balance = _balanceSettingsProvider->GetBalanceSettings();
    if (!_aviabilityHandler->IsPathAvailable() || balance == nullptr || balance->Give.empty()) {
        _fxBoosterAuraManager->Hide(*_fxSettingsProvider);
        return;
    }
    // An object that gives none of the pack's resources keeps whatever it shows.
    if (GivesFromThePack()) {
        _fxBoosterAuraManager->Show(*_fxSettingsProvider);
    }
}

}  // namespace Game
