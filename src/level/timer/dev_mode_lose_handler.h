#pragma once

#include "core/prelude.h"

namespace Game {

class GameWindowManagerMirror;
class TimeManager;
struct DevModeCommandSignal;

/// Lets a developer end the level's time at once.
class DevModeLoseHandler final : public Service, public IInitializable {
public:
    void Initialize() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);

    Inject<TimeManager> _timeManager;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
