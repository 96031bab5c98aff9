#pragma once

#include "core/prelude.h"

namespace Engine {
class Toggle;
}

namespace Game {

class DevModeManager;

/// The designer's switch of developer mode. Hidden when the installer forbids it, but it still announces its state.
class DevModeSwitcher final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Construct() override;
    void OnToggleChanged(bool isOn);

    Toggle* _toggle = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<DevModeManager> _devModeManager;
};

}  // namespace Game
