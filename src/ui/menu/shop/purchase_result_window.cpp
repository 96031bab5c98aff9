/*
 * Shows the outcome of a purchase by switching on the content that matches one state. A show takes
 * its parameters from the window arguments, keeps a copy, and then sets the state, the header and,
 * for a success, either the rewards or a plain description. The kept copy supplies the custom
 * header key whenever the texts are localized, so it has to be in place before the state is
 * applied. The OK button only hides the window.
 */
#include "ui/menu/shop/purchase_result_window.h"

#include <algorithm>

#include "core/localization/localization_system.h"
#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/game/rewards/rewards_view.h"

namespace Game {

const ComponentType<PurchaseResultWindow> purchaseResultWindowType;

// An empty list is tested on its own, because all_of is true for an empty range. The check asks
// for content in each entry, not for an entry for each state.
const ContentCheck<PurchaseResultWindow> purchaseResultWindowCheck([](const PurchaseResultWindow& window) {
    const auto& states = window.StateDescriptions();
    if (states.empty() || !std::ranges::all_of(states, &PurchaseResultWindow::WindowStateDescription::IsValid)) {
        throw FieldError("WindowStateDescription", "every state needs its content");
    }
});

void PurchaseResultWindow::WindowStateDescription::Describe(Fields& fields) {
    fields("State", State);
    fields("Content", Content);
}

// A cancel in the store and a denial by the user on Steam share one state. A reason without a case
// of its own becomes GeneralError, and NoConnect is never returned from here.
PurchaseResultWindow::WindowState PurchaseResultWindow::StateOf(BuyRequestFailureReason reason) {
    switch (reason) {
        case BuyRequestFailureReason::DuplicateTransaction:
            return WindowState::Duplicate;
        case BuyRequestFailureReason::PurchaseDeferred:
            return WindowState::Deferred;
        case BuyRequestFailureReason::UserCancelled:
        case BuyRequestFailureReason::Steam_TransactionDeniedUser:
            return WindowState::Cancel;
        default:
            return WindowState::GeneralError;
    }
}

void PurchaseResultWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("OkButton", _okButton);
    fields("WindowStateDescription", _windowStateDescription);
    fields("RewardsView", _rewardsView);
    fields("SuccessDescription", _successDescription);
    fields("SuccessHeaderText", _successHeaderText);
    fields("SuccessHeaderCustomText", _successHeaderCustomText);
}

void PurchaseResultWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void PurchaseResultWindow::Initialize() {
    BaseWindow::Initialize();
    _okButton->onClick.Add(this, &PurchaseResultWindow::OnOkClick);
}

void PurchaseResultWindow::Dispose() {
    BaseWindow::Dispose();
    _okButton->onClick.Remove(this);
}

void PurchaseResultWindow::OnOkClick() {
    _windowManager->Hide(*this);
}

void PurchaseResultWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // The pointer form of any_cast gives null when the argument holds another type. A show without
    // arguments, or with a foreign one, therefore falls back to a default WindowParams, whose
    // state is GeneralError.
    const WindowParams* params = args.empty() ? nullptr : std::any_cast<WindowParams>(&args[0]);
    // This comes before SetWindowState, which reads the header key through HasCustomHeader from
    // this copy and not from its own argument. Resetting it to nullopt keeps the header of an
    // earlier show from returning.
    _windowParams = params ? std::optional(*params) : std::nullopt;
    SetWindowState(params ? *params : WindowParams{});
    // Over the shop and whatever else is open on this canvas.
    Object().SetAsLastSibling();
}

void PurchaseResultWindow::SetWindowState(const WindowParams& params) {
    _currentState = params.State;
    _successHeaderText->SetActive(!HasCustomHeader());
    _successHeaderCustomText->Object().SetActive(HasCustomHeader());
    Localize();
    // Each entry is switched on or off, so the content of the previous show goes away. Several
    // entries may share a state and then appear together.
    for (const WindowStateDescription& description : _windowStateDescription) {
        description.Content->SetActive(description.State == _currentState);
    }
    // The rewards view and the description are set for a success alone; the other states leave
    // both untouched.
    if (_currentState != WindowState::Success) {
        return;
    }
    const bool hasRewards = !params.Items.empty();
    _rewardsView->Object().SetActive(hasRewards);
    _successDescription->SetActive(!hasRewards);
    if (hasRewards) {
        _rewardsView->SetRewards(params.Items);
    }
}

void PurchaseResultWindow::Localize() {
    BaseWindow::Localize();
    if (HasCustomHeader()) {
        _successHeaderCustomText->SetText(_localizationSystem->_(_windowParams->CustomHeaderLocalizationKey));
    }
}

bool PurchaseResultWindow::HasCustomHeader() const {
    return _windowParams && !_windowParams->CustomHeaderLocalizationKey.empty();
}

}  // namespace Game
