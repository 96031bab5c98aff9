#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class BackButtonHandler;

/// Quits the game after asking, as the back key does in the menu. Only desktop builds show it, so only they offer it
/// to the drop-down row, which would otherwise keep an empty place for it.
class HSExitButton final : public HomeScreenButton {
public:
    void OnCreate() override;
    bool IsAvailable() const override;

protected:
    void OnButtonClick() override;

private:
    Inject<BackButtonHandler> _backButtonHandler;
};

}  // namespace Game
