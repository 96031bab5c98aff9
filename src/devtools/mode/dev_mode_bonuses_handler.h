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

    // A tool's scope may have no economy and no windows.
    InjectOptional<BonusManager> _bonusManager;
    InjectOptional<BoosterManager> _boosterManager;
    Inject<SignalBus> _signalBus;
    InjectOptional<GameWindowManagerMirror> _windowManager;
};

}  // namespace Game
