#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class BonusManager;
class BoosterManager;
class GameWindowManagerMirror;
struct DevModeCommandSignal;

/// The developer's `Bonuses` command: ten more of every bonus and every booster that the player may be offered.
class DevModeBonusesHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);

    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<SignalBus> _signalBus;
    Inject<GameWindowManagerMirror> _windowManager;
};

}  // namespace Game
