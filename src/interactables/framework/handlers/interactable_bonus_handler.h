#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class BonusManager;
class FXHammerManager;
class IBonusEffectProvider;
class IHammerBonusProvider;
class IInputHandler;
struct CancelBonusSignal;
struct StartBonusSignal;
struct StopBonusSignal;
struct UpdateBonusSignal;

/// Runs the multifunctional hammer on one object: while the player chooses, it marks the object when the hammer can
/// strike it and puts the tap handler into hammer mode; a tap swings the hammer, and the swing's end applies it.
class InteractableBonusHandler final : public Service, public IDisposable {
public:
    /// How long the hammer swings before it lands.
    static constexpr float SwingSeconds = 0.6f;

    void Dispose() override;

private:
    void Construct() override;
    void OnStartBonus(const StartBonusSignal& signal);
    void OnStopBonus(const StopBonusSignal& signal);
    void OnCancelBonus(const CancelBonusSignal& signal);
    void OnUpdateBonus(const UpdateBonusSignal& signal);
    void StartListening();
    void StopListening();
    /// Marks the object when the hammer can strike it now.
    void OfferHammer();
    void EndChoice();
    /// The tap on a marked object.
    void Strike();
    Routine Swing();
    void Land();
    void EndEffects();
    /// The hammer's marking goes, but a swing under way stays.
    void Unmark();

    Inject<SignalBus> _signalBus;
    Inject<BonusManager> _bonusManager;
    Inject<IHammerBonusProvider> _hammerBonusProvider;
    Inject<IBonusEffectProvider> _bonusEffectProvider;
    Inject<IInputHandler> _inputHandler;
    /// A scene without the effects swings no hammer, and the strike lands after the swing's time all the same.
    InjectOptional<FXHammerManager> _fxHammerManager;
    bool _isActiveHammerBonus = false;
    bool _isApplyingHammerBonus = false;
    bool _isListen = false;
};

}  // namespace Game
