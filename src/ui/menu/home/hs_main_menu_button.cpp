#include "ui/menu/home/hs_main_menu_button.h"

#include "content/network/network_manager.h"
#include "content/services/content_error_dialog.h"
#include "engine/scene/component_type.h"
#include "fx/installers/ui_display_signals.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {

const ComponentType<HSMainMenuButton> hsMainMenuButtonType;

void HSMainMenuButton::OnCreate() {
    HomeScreenButton::OnCreate();
    RegisterEffectTarget(UIDisplayElementType::MainMenu);
}

void HSMainMenuButton::OnButtonClick() {
    if (!_networkManager->IsNetworkAvailability()) {
        ShowContentError(*_windowManager, "ui.common.error.network");
        return;
    }
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<MainMenuWindow>();
}

}  // namespace Game
