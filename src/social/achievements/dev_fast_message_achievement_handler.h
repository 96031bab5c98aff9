#pragma once

#include "core/prelude.h"

namespace Game {

class DevModeManager;
class WindowManager;
struct AchievementUnlockedSignal;

/// In developer mode, a toast names each achievement as it unlocks.
class DevFastMessageAchievementHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnAchievementUnlocked(const AchievementUnlockedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<DevModeManager> _devModeManager;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
