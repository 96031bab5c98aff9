#pragma once

#include "core/prelude.h"
#include "devtools/mode/dev_mode_signals.h"

namespace Game {

class UIButton2022;

/// A button of the pause window's cheat panel: a click sends its developer command, as the developer menu would.
///
///     DevCommandButton: {Command: Win}
class DevCommandButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    void OnClick();

    ECommand _command = ECommand::Win;
    UIButton2022* _button = nullptr;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
