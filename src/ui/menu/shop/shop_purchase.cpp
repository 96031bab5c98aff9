/*
 * Holds the steps that buy clicks share: opening the error dialog or the result window, closing
 * the shops, and looking up the flight's start and the market's record. The functions keep no
 * state and do not call one another, so the caller decides their order.
 */
#include "ui/menu/shop/shop_purchase.h"

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"
#include "shop/premium_market.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/premium_market_window.h"
#include "ui/menu/shop/purchase_result_window.h"

namespace Game {

// LocalizeText is set for the dialog and for its button, so messageKey has to be a localization
// key like the other texts, not a finished sentence.
void ShowPurchaseError(WindowManager& windowManager, std::string_view messageKey) {
    windowManager.Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = "ui.common.error",
        .DescriptionText = std::string(messageKey),
        .LocalizeText = true,
        .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true, .State = ButtonState::Green}}}});
}

void HideShopWindows(WindowManager& windowManager) {
    // The short shop registers first, so that its type finds it and not the full shop, which derives from it.
    windowManager.Hide<PremiumMarketWindow>();
    windowManager.Hide<PremiumMarketFullWindow>();
}

// No items are passed, so the result window shows its success description instead of the rewards
// view, under the standard header.
void ShowPurchaseSuccess(WindowManager& windowManager) {
    windowManager.Show<PurchaseResultWindow>(
        {PurchaseResultWindow::WindowParams{.State = PurchaseResultWindow::WindowState::Success}});
}

void ShowPurchaseFailure(WindowManager& windowManager, BuyRequestFailureReason reason) {
    windowManager.Show<PurchaseResultWindow>(
        {PurchaseResultWindow::WindowParams{.State = PurchaseResultWindow::StateOf(reason)}});
}

Vector3 FlightStartOf(const UIButton2022& button) {
    const Vector2 center = RectTransform::Of(button).GetScreenRect().Center();
    return {center.X, center.Y, 0};
}

// The result refers to the market's record or to the argument itself, so product must not be a
// temporary that ends before the result is used.
const PremiumProduct& MarketRecordOf(const PremiumMarket& market, const PremiumProduct& product) {
    const PremiumProduct* own = market.GetProduct(product.Id);
    return own ? *own : product;
}

}  // namespace Game
