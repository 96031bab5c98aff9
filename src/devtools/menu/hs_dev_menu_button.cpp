/*
 * Ties a home-screen button to the shared developer flag, read afresh at each availability check,
 * and runs the base button's own click handling before showing the window.
 */
#include "devtools/menu/hs_dev_menu_button.h"

#include "devtools/menu/dev_menu_window.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/scene/component_type.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

const ComponentType<HSDevMenuButton> hsDevMenuButtonType;

bool HSDevMenuButton::IsAvailable() const {
    return _devModeManager->DevModeFlag;
}

void HSDevMenuButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<DevMenuWindow>();
}

}  // namespace Game
