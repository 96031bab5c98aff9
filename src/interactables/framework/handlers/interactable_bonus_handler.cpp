/*
 * Runs the hammer bonus for one object, from offer to landing. A start signal marks the object and
 * gives the input handler a callback; a tap runs it, which starts the swing, and the landing
 * applies the bonus. _isActiveHammerBonus says the object is marked, and _isApplyingHammerBonus
 * says a swing is under way, which protects the effects from the stop signal that the strike
 * itself sends. Update signals are followed only while a choice is open, to add or remove the
 * marking as availability changes.
 */
#include "interactables/framework/handlers/interactable_bonus_handler.h"

#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "fx/hammer/fx_hammer_manager.h"
#include "interactables/framework/i_input_handler.h"
#include "interactables/framework/providers/bonus_effect_provider.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/framework/providers/ignore_bonus_provider.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/bonus_worker_multipliers.h"

namespace Game {

namespace {

bool IsHammer(BonusType type) {
    return type == BonusType::MultifunctionalHammer;
}

}  // namespace

void InteractableBonusHandler::Construct() {
    _signalBus->Subscribe(this, &InteractableBonusHandler::OnStartBonus);
    _signalBus->Subscribe(this, &InteractableBonusHandler::OnStopBonus);
    _signalBus->Subscribe(this, &InteractableBonusHandler::OnCancelBonus);
}

void InteractableBonusHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void InteractableBonusHandler::StartListening() {
    // A second start signal during the same choice must not subscribe twice, or each update would
    // be handled twice.
    if (!_isListen) {
        _isListen = true;
        _signalBus->Subscribe(this, &InteractableBonusHandler::OnUpdateBonus);
    }
}

void InteractableBonusHandler::StopListening() {
    _isListen = false;
    _signalBus->Unsubscribe(this, &InteractableBonusHandler::OnUpdateBonus);
}

void InteractableBonusHandler::OnStartBonus(const StartBonusSignal& signal) {
    if (IsHammer(signal.BonusType)) {
        OfferHammer();
    }
}

void InteractableBonusHandler::OfferHammer() {
    // Listening starts before the availability checks, so an object that cannot take the hammer
    // now can still be offered it on a later update.
    StartListening();
    if (_isApplyingHammerBonus) {
        return;
    }
    if (const auto* ignore = dynamic_cast<const IIgnoreBonusProvider*>(_hammerBonusProvider.Get());
        ignore != nullptr && ignore->IsIgnoreHammerBonus()) {
        // The object decides itself what the hammer does, and shows nothing for it.
        _isActiveHammerBonus = true;
        // No callback has been given to the input handler on this path, so a tap does not lead to
        // Strike.
        return;
    }
    if (!_hammerBonusProvider->IsAvailableBonus()) {
        return;
    }
    _isActiveHammerBonus = true;
    _inputHandler->StartBonus([this] { Strike(); });
    if (_fxHammerManager) {
        _fxHammerManager->Show(*_hammerBonusProvider);
    }
    _bonusEffectProvider->StartLighting();
}

void InteractableBonusHandler::OnStopBonus(const StopBonusSignal& signal) {
    if (IsHammer(signal.BonusType)) {
        EndChoice();
    }
}

void InteractableBonusHandler::OnCancelBonus(const CancelBonusSignal& signal) {
    if (IsHammer(signal.BonusType)) {
        EndChoice();
    }
}

void InteractableBonusHandler::EndChoice() {
    // A swing under way keeps its effects, since Land ends them; listening stops in either case.
    if (_isActiveHammerBonus && !_isApplyingHammerBonus) {
        EndEffects();
    }
    StopListening();
}

void InteractableBonusHandler::Strike() {
    _bonusEffectProvider->StopLighting();
    // Set before the stop signal below, which comes back to EndChoice: with the flag still false,
    // that would hide the hammer and clear the input callback in mid-swing.
    _isApplyingHammerBonus = true;
    _hammerBonusProvider->SetApplyingBonus(true);
    StartRoutine(Swing());
    // Every other object drops its marking, and the bonus panel ends the choice.
    _signalBus->Fire(StopBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
}

Routine InteractableBonusHandler::Swing() {
    // Land is reached either from the hammer effect's own callback or, with no effect manager or
    // no hammer for this object, after a fixed wait.
    if (_fxHammerManager && _fxHammerManager->HasHammer(*_hammerBonusProvider)) {
        // The hammer lands when its swing ends, unless this object has gone in the meantime.
        _fxHammerManager->Apply(*_hammerBonusProvider, [this, life = GetLifetime()] {
            if (life.IsAlive()) {
                Land();
            }
        });
        co_return;
    }
    co_await Seconds(SwingSeconds);
    Land();
}

void InteractableBonusHandler::Land() {
    _hammerBonusProvider->SetApplyingBonus(false);
    // The marking and hammer mode are gone before the bonus is applied, so whatever the bonus
    // changes in the object meets a handler that is no longer striking.
    EndEffects();
    _signalBus->Fire(HammerBonusApplied{.Target = _hammerBonusProvider.Get()});
    _hammerBonusProvider->ApplyHammerBonus(
        BonusWorkerMultipliers::MultiplierOf(*_bonusManager, BonusType::MultifunctionalHammer));
    _signalBus->Fire(
        BonusAppliedSignal{.Type = BonusType::MultifunctionalHammer, .Target = _hammerBonusProvider->GetSceneObject()});
    // Sent last, so handlers still listening judge availability after the hammer has done its
    // work.
    _signalBus->Fire(UpdateBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
}

void InteractableBonusHandler::EndEffects() {
    // Cleared first, because Unmark hides the hammer only when no swing is under way.
    _isApplyingHammerBonus = false;
    Unmark();
}

void InteractableBonusHandler::Unmark() {
    _isActiveHammerBonus = false;
    if (_fxHammerManager && !_isApplyingHammerBonus) {
        _fxHammerManager->Hide(*_hammerBonusProvider);
    }
    // This destroys the stored callback, which is why InputHandler::ApplyBonus runs a copy of it.
    _inputHandler->StopBonus();
    _bonusEffectProvider->StopLighting();
}

void InteractableBonusHandler::OnUpdateBonus(const UpdateBonusSignal& signal) {
    if (!IsHammer(signal.BonusType)) {
        return;
    }
    if (!_isActiveHammerBonus) {
        // Listening again from inside this delivery must not deliver this same signal once more.
        StopListening();
        OfferHammer();
        return;
    }
    // An object that stops qualifying loses its marking but goes on listening, so a later update
    // can offer it the hammer again.
    if (!_hammerBonusProvider->IsAvailableBonus()) {
        Unmark();
    }
}

}  // namespace Game
