/*
 * Builds a one-button request for the generic dialog and hands it both callbacks. A click runs
 * `onOk` first, then the dialog hides, and `onClosed` follows once it has gone.
 */
#include "ui/framework/dialogs/not_enough_coins_dialog.h"

#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

// Either callback may be empty, as the dialog tests each before the call. `AllowCloseButton` keeps
// its default of false, so the close button is hidden as well.
void ShowNotEnoughCoinsDialog(WindowManager& windowManager, std::function<void()> onOk,
                              std::function<void()> onClosed) {
    // Only its button closes it, so that the caller always gets its window back.
    windowManager.Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = "ui.popup.nogems.header",
                                           .DescriptionText = "ui.popup.nogems.text",
                                           .LocalizeText = true,
                                           .CanBeClosed = ECanBeClosed::False,
                                           .Buttons = {{.ClickAction = std::move(onOk),
                                                        .Text = "ui.common.ok",
                                                        .LocalizeText = true,
                                                        .OnHideComplete = std::move(onClosed)}}}});
}

}  // namespace Game
