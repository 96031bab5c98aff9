#include "content/services/content_error_dialog.h"

#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

void ShowContentError(WindowManager& windowManager, std::string descriptionKey) {
    // One failure is often heard by several services at once: the player reads of it once.
    if (windowManager.IsShowingWindow<GenericDialogWindow>() &&
        windowManager.GetWindow<GenericDialogWindow>().GetParams().DescriptionText == descriptionKey) {
        return;
    }
    windowManager.Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = "ui.common.error",
                                           .DescriptionText = std::move(descriptionKey),
                                           .LocalizeText = true,
                                           .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
}

}  // namespace Game
