/*
 * Opens the store page and shows a delayed thank-you dialog for the rating windows. The delay runs
 * as a routine on the host passed in, so it does not depend on the window that asked for it.
 */
#include "ui/menu/rate/rate_thanks.h"

#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/device/device.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

Routine ShowThanks(double seconds, LocalizationSystem& texts, WindowManager& windows) {
    // The references are used again after this wait, so both systems must outlive the delay. The
    // texts are looked up only then, in the language current at that moment.
    co_await Seconds(seconds);
    windows.Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = texts._("ui.popup.rate_thanks.header"),
        .DescriptionText = texts._("ui.popup.rate_thanks.text"),
        .LocalizeText = false,
        .AllowCloseButton = false,
        .Buttons = {{.Text = texts._("ui.common.ok"), .State = ButtonState::Green}}}});
}

}  // namespace

void RateThanks::ShowAfter(AsyncManager& host, LocalizationSystem& texts, WindowManager& windows, double seconds) {
    host.StartRoutine(ShowThanks(seconds, texts, windows));
}

void RateThanks::OpenStorePage() {
    const UrlSettings& urls = Configs::Get().Urls;
    Device::OpenLink(urls.StoreDetailsUrl + urls.StorePackageId);
}

}  // namespace Game
