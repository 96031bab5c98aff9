/*
 * Holds the closing and the error dialog that sale windows share, working only through the
 * managers and the callback passed in.
 */
#include "ui/menu/sale/sale_window_param.h"

#include "shop/sales/sale_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/shop_purchase.h"

namespace Game {

void CloseOrConfirmRefusal(WindowManager& windowManager, SaleManager& saleManager, const SaleV2* sale,
                           std::function<void()> close) {
    // Without a sale there is nothing to refuse, so a window that never got one still closes at
    // once.
    if (sale == nullptr || !sale->IsMomentary()) {
        close();
        return;
    }
    // The manager outlives the dialog's buttons: both belong to the project.
    auto refuse = [&saleManager, close = std::move(close)] {
        // Runs on "yes" alone: the sale is skipped first, then the window closes.
        saleManager.Skip();
        close();
    };
    // "No" carries no action, so the sale and its window stay as they are. With the close button
    // off, the player answers through one of the two buttons.
    windowManager.Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = "ui.common.confirm.request",
        .DescriptionText = "ui.window.sale.momentary_refuse",
        .LocalizeText = true,
        .AllowCloseButton = false,
        .Buttons = {{.ClickAction = std::move(refuse),
                     .Text = "ui.common.yes",
                     .LocalizeText = true,
                     .State = ButtonState::Red},
                    {.Text = "ui.common.no", .LocalizeText = true, .State = ButtonState::Green}}}});
}

void ShowSalePurchaseError(WindowManager& windowManager, bool isNetworkAvailable) {
    ShowPurchaseError(windowManager, isNetworkAvailable ? "ui.common.error.unknown" : "ui.common.error.network");
}

}  // namespace Game
