#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

/// Opens the spare-lives window at its list of stored packs.
class HSLifeStorageButton final : public HomeScreenButton {
protected:
    void OnButtonClick() override;
};

}  // namespace Game
