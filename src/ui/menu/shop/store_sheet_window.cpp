#include "ui/menu/shop/store_sheet_window.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/text_localization.h"
#include "ui/framework/windows/window_manager.h"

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

void StoreSheetWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void StoreSheetWindow::Initialize() {
    BaseWindow::Initialize();
    _buyButton->onClick.Add(this, [this] { Choose(StoreSheetChoice::Buy); });
    _cancelButton->onClick.Add(this, [this] { Choose(StoreSheetChoice::Cancel); });
    _payLaterButton->onClick.Add(this, [this] { Choose(StoreSheetChoice::PayLater); });
    _declineButton->onClick.Add(this, [this] { Choose(StoreSheetChoice::Decline); });
}

void StoreSheetWindow::Dispose() {
    BaseWindow::Dispose();
    for (UIButton2022* button : {_buyButton, _cancelButton, _payLaterButton, _declineButton}) {
        button->onClick.Remove(this);
    }
}

void StoreSheetWindow::Show(const Services::StoreSheetRequest& request, Answer answer) {
    _sheets.push_back({.Request = request, .OnAnswer = std::move(answer)});
    if (_sheets.size() == 1 && !IsShowing()) {
        ShowNext();
    }
}

void StoreSheetWindow::ShowNext() {
    _windowManager->Show<StoreSheetWindow>();
}

const Services::StoreSheetRequest* StoreSheetWindow::GetShownRequest() const {
    return IsShowing() && !_isAnswered && !_sheets.empty() ? &_sheets.front().Request : nullptr;
}

void StoreSheetWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    _isAnswered = false;
    _isShowComplete = false;
    _choice = StoreSheetChoice::Cancel;
    const Services::StoreSheetRequest& request = _sheets.front().Request;
    _productTitle->SetText(request.Title);
    _price->SetText(request.PriceString);
    _order->AddDynamicParam(std::string(OrderKey), request.OrderId);
    SetButtonsInteractable(true);
}

void StoreSheetWindow::Choose(StoreSheetChoice choice) {
    if (!GetShownRequest()) {
        return;
    }
    _choice = choice;
    SetButtonsInteractable(false);
    _windowManager->Hide(*this);
}

void StoreSheetWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    _isShowComplete = false;
    if (_isAnswered || _sheets.empty()) {
        return;
    }
    // Whatever hides the sheet answers it, once: a choice, or Cancel for the cross, the back key or a hide of all.
    _isAnswered = true;
    const Sheet answered = std::move(_sheets.front());
    _sheets.pop_front();
    answered.OnAnswer(_choice);
}

void StoreSheetWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (!_sheets.empty()) {
        ShowNext();
    }
}

void StoreSheetWindow::SetButtonsInteractable(bool isInteractable) {
    for (UIButton2022* button : {_buyButton, _cancelButton, _payLaterButton, _declineButton}) {
        button->SetInteractable(isInteractable);
    }
}

}  // namespace Game
