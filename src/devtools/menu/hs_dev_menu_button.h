#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class DevModeManager;

/// Opens the developer menu. It is offered only in developer mode.
class HSDevMenuButton final : public HomeScreenButton {
public:
    bool IsAvailable() const override;

protected:
    void OnButtonClick() override;

private:
    Inject<DevModeManager> _devModeManager;
};

}  // namespace Game
