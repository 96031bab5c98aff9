/*
 * A tap depends on the network manager's answer: with no network it ends in an error dialog,
 * otherwise it goes on to the clan window.
 */
#include "ui/menu/home/hs_main_menu_button.h"

#include "content/network/network_manager.h"
#include "engine/scene/component_type.h"
#include "fx/installers/ui_display_signals.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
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
    // This check precedes the base handler, so a tap without network skips the shared click
    // handling too.
    if (!_networkManager->IsNetworkAvailability()) {
        // The texts are localization keys, hence LocalizeText for the dialog and again for its
        // button. The close button is off, which leaves OK as the one button listed.
        _windowManager->Show<GenericDialogWindow>(
            {GenericDialogWindow::WindowParams{.HeaderText = "ui.common.error",
                                               .DescriptionText = "ui.common.error.network",
                                               .LocalizeText = true,
                                               .AllowCloseButton = false,
                                               .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
        return;
    }
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<MainMenuWindow>();
}

}  // namespace Game
