/*
 * Fills the payment sheet from a store's request and turns each of its four buttons into one
 * choice. Show passes the request and the answer callback on to Ask, while ShowSheet only writes
 * the texts.
 */
#include "ui/menu/shop/store_sheet_window.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/framework/widgets/texts/text_localization.h"

namespace Game {

using Services::StoreSheetChoice;

namespace {

constexpr std::string_view OrderKey = "ui.store_sheet.order";

}  // namespace

const ComponentType<StoreSheetWindow> storeSheetWindowType;

void StoreSheetWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("ProductTitle", _productTitle);
    fields("Price", _price);
    fields("Order", _order);
    fields("BuyButton", _buyButton);
    fields("CancelButton", _cancelButton);
    fields("PayLaterButton", _payLaterButton);
    fields("DeclineButton", _declineButton);
}

void StoreSheetWindow::Initialize() {
    BaseWindow::Initialize();
    // Each button is tied to one fixed choice, and the callbacks capture this window, so they must
    // not run after it is gone.
    AddChoiceButton(*_buyButton, [this] { Choose(StoreSheetChoice::Buy); });
    AddChoiceButton(*_cancelButton, [this] { Choose(StoreSheetChoice::Cancel); });
    AddChoiceButton(*_payLaterButton, [this] { Choose(StoreSheetChoice::PayLater); });
    AddChoiceButton(*_declineButton, [this] { Choose(StoreSheetChoice::Decline); });
}

void StoreSheetWindow::Show(const Services::StoreSheetRequest& request, Answer answer) {
    Ask(request, std::move(answer));
}

// The title and the price are set as the request gives them. The order id goes in as a dynamic
// parameter together with OrderKey instead.
void StoreSheetWindow::ShowSheet(const Services::StoreSheetRequest& request) {
    _productTitle->SetText(request.Title);
    _price->SetText(request.PriceString);
    _order->AddDynamicParam(std::string(OrderKey), request.OrderId);
}

}  // namespace Game
