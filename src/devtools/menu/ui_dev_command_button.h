#pragma once

#include "core/prelude.h"
#include "devtools/mode/dev_mode_signals.h"

namespace Game {

class DevModeManager;
class UIButton2022;

/// A designer-placed button that sends one developer command, with itself as the only argument. It shows only in
/// developer mode.
///
///     UIDevCommandButton: {Button: ., Command: HideUI}
class UIDevCommandButton final : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void OnButtonClick();

private:
    void Construct() override;
    void OnDevModeChanged(const DevModeChangedSignal& signal);

    UIButton2022* _button = nullptr;
    ECommand _command = ECommand::Win;

    Inject<SignalBus> _signalBus;
    Inject<DevModeManager> _devModeManager;
};

}  // namespace Game
