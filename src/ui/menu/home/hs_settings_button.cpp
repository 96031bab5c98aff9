/*
 * A tap first runs the click handling shared by home screen buttons, then shows the settings
 * through the menu's window manager.
 */
#include "ui/menu/home/hs_settings_button.h"

#include "engine/scene/component_type.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/settings_window.h"

namespace Game {

const ComponentType<HSSettingsButton> hsSettingsButtonType;

void HSSettingsButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<SettingsWindow>();
}

}  // namespace Game
