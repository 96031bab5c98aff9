#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

/// Opens the settings.
class HSSettingsButton final : public HomeScreenButton {
protected:
    void OnButtonClick() override;
};

}  // namespace Game
