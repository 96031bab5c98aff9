#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class IAviabilityHandler;
class IBalanceSettingsProvider;
class IBoosterSceneHandler;
class IFXBoosterAuraManager;
class IFXSettingsProvider;
struct AppliedBoosterSignal;

/// Once the start pack has been applied in the level, rings with an aura every reachable object that gives one of the
/// pack's resources.
class BoosterEffectHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void Check();
    void OnAppliedBooster(const AppliedBoosterSignal& signal);
    bool GivesFromThePack() const;

    Inject<IAviabilityHandler> _aviabilityHandler;
    Inject<SignalBus> _signalBus;
    Inject<IBalanceSettingsProvider> _balanceSettingsProvider;
    Inject<IFXSettingsProvider> _fxSettingsProvider;
    InjectOptional<IFXBoosterAuraManager> _fxBoosterAuraManager;
    bool _isBoosterStart = false;
    InjectOptional<IBoosterSceneHandler> _boosterSceneHandler;
};

}  // namespace Game
