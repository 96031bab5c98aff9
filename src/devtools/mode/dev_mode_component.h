#pragma once

#include "core/prelude.h"

namespace Game {

class DevModeManager;
struct DevModeChangedSignal;

/// Shows its object only in developer mode.
class DevModeComponent final : public Component {
public:
    void OnStart() override;

private:
    void Construct() override;
    void OnDevModeChanged(const DevModeChangedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<DevModeManager> _devModeManager;
};

}  // namespace Game
