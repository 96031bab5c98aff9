/*
 * Runs a two-page window in which the star rating decides where a submit leads. SubConstruct wires
 * the widgets once, OnShowBegin puts both pages back to their starting state at each showing, and
 * ChangeStar keeps _rating, the stars and the submit button in step. OnRateSubmit then branches to
 * the store or to the review page. Both branches meet in ShowThanksPopupWindow, and Dispose takes
 * back the listeners and the cheat.
 */
#include "ui/menu/rate/rate_window_fake_native.h"

#include "analytics/game_analytics.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_field.h"
#include "engine/ui/images/image.h"
#include "social/rate/rate_manager.h"
#include "social/support/helpshift_system.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/rate/rate_thanks.h"

namespace Game {

namespace {

// Compared for equality in OnRateSubmit. The star at index 4 gives 5, so the template needs five
// stars for a click to reach the store branch.
constexpr int FullRating = 5;
constexpr double StoreThanksDelay = 1.0;
constexpr double ReviewThanksDelay = 0.5;
// RegisterCheats and Dispose must use the same id, or the cheat would outlive the window it
// captures.
constexpr std::string_view CheatId = "show_rate_fake_window";

}  // namespace

const ComponentType<RateWindowFakeNative> rateWindowFakeNativeType;

void RateWindowFakeNative::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("DefaultRating", _defaultRating);
    fields("IsShowRateCancel", _isShowRateCancel);
    fields("RateTransform", _rateTransform);
    fields("RateSubmitButton", _rateSubmitButton);
    fields("RateCancelButton", _rateCancelButton);
    fields("StarsContainer", _starsContainer);
    fields("StarEmptyIcon", _starEmptyIcon);
    fields("StarFilledIcon", _starFilledIcon);
    fields("ReviewTransform", _reviewTransform);
    fields("ReviewSubmitButton", _reviewSubmitButton);
    fields("ReviewCloseButton", _reviewCloseButton);
    fields("ReviewInputField", _reviewInputField);
}

// The buttons, the input field and the stars container are used here without a null check, so the
// template has to fill them all.
void RateWindowFakeNative::SubConstruct() {
    _ownWindowManager->RegisterWindow(*this);
    _rateSubmitButton->onClick.Add(this, &RateWindowFakeNative::OnRateSubmit);
    _rateCancelButton->onClick.Add(this, &RateWindowFakeNative::OnRateCancel);
    _reviewCloseButton->onClick.Add(this, &RateWindowFakeNative::OnReviewCancel);
    _reviewSubmitButton->onClick.Add(this, &RateWindowFakeNative::OnReviewSubmit);
    _reviewInputField->OnValueChanged.Add(this, &RateWindowFakeNative::OnReviewChanged);
    // The order of this list is the rating scale. Inactive stars are included, so one that is
    // hidden at this moment still gets its listener and its place.
    _starButtons = _starsContainer->GetComponentsInChildren<UIButton2022>(Inactive::Include);
    for (size_t index = 0; index < _starButtons.size(); ++index) {
        // The index is captured by value, as the loop variable is gone by the time of a click.
        // Index 2 reaches ChangeStar as 3.
        _starButtons[index]->onClick.Add(this, [this, index] { OnStarClick(static_cast<int>(index)); });
    }
    _rateCancelButton->Object().SetActive(_isShowRateCancel);
    _reviewSubmitButton->SetInteractable(false);
    RegisterCheats();
}

void RateWindowFakeNative::Dispose() {
    BaseWindow::Dispose();
    // Listeners are removed by owner, which also covers the stars' lambdas, as they were added
    // with this window as owner.
    for (UIButton2022* button : {_rateSubmitButton, _rateCancelButton, _reviewCloseButton, _reviewSubmitButton}) {
        button->onClick.Remove(this);
    }
    _reviewInputField->OnValueChanged.Remove(this);
    for (UIButton2022* star : _starButtons) {
        star->onClick.Remove(this);
    }
    if (_cheatSystem) {
        _cheatSystem->UnregisterCheat(std::string(CheatId));
    }
}

void RateWindowFakeNative::RegisterCheats() {
    if (!_cheatSystem) {
        return;
    }
    _cheatSystem->RegisterCheat({
        .Actions = {{[this](const CheatValue&) { _ownWindowManager->Show<RateWindowFakeNative>(); }}},
        .Id = std::string(CheatId),
        .LocalKitId = "ui.windows.dev_menu.cheat.window.fake_native.show",
    });
}

void RateWindowFakeNative::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // Comes before SendAnalytics, which reports _rating; otherwise the show event would carry the
    // rating of the last showing.
    ChangeStar(_defaultRating);
    _reviewInputField->SetText("");
    // Set outright, so the button's state does not depend on whether clearing the text raises
    // OnValueChanged.
    _reviewSubmitButton->SetInteractable(false);
    _reviewTransform->SetActive(false);
    _rateTransform->SetActive(true);
    // Undoes ShowReviewWindow, which hides this button whatever the setting says.
    _rateCancelButton->Object().SetActive(_isShowRateCancel);
    SendAnalytics(RateWindowType::Rate, RateState::Show);
}

bool RateWindowFakeNative::IsReviewShowing() const {
    return _reviewTransform->IsActiveSelf();
}

// An amount of 3 fills the stars at 0, 1 and 2 and empties the rest. An amount of 0 empties them
// all and blocks submitting until a star is clicked.
void RateWindowFakeNative::ChangeStar(int amount) {
    _rateSubmitButton->SetInteractable(amount != 0);
    _rating = amount;
    for (size_t index = 0; index < _starButtons.size(); ++index) {
        if (auto* image = _starButtons[index]->Object().GetComponent<Image>()) {
            image->SetSprite(static_cast<int>(index) < amount ? _starFilledIcon : _starEmptyIcon);
        }
    }
}

void RateWindowFakeNative::SendAnalytics(RateWindowType rateWindowType, RateState rateState) {
    _gameAnalyticsGroup->RateV5(rateWindowType, rateState, _rating);
}

void RateWindowFakeNative::OnRateCancel() {
    _ownWindowManager->Hide(*this);
}

void RateWindowFakeNative::OnRateSubmit() {
    SendAnalytics(RateWindowType::Rate, RateState::Submit);
    // 5 goes to the store and 4 to the review page; 0 cannot come from the button, which
    // ChangeStar has disabled.
    if (_rating == FullRating) {
        ShowRateNativeWindow();
    } else {
        ShowReviewWindow();
    }
}

void RateWindowFakeNative::ShowRateNativeWindow() {
    const Configs& configs = Configs::Get();
    if (configs.IsAppStore) {
        // Apple's request answers at once, and false falls back to the store page.
        if (!_rateNative.RequestAppleStoreReview()) {
            OpenMarket();
        }
    } else if (configs.IsMicrosoft) {
        // Microsoft's answer comes later, and the thanks below do not wait for it: the window may
        // already be hidden when the fallback opens the store page.
        _rateNative.RequestMicrosoftStoreReview().Then(this, [this](bool isReviewed) {
            if (!isReviewed) {
                OpenMarket();
            }
        });
    } else {
        OpenMarket();
    }
    ShowThanksPopupWindow(StoreThanksDelay);
}

void RateWindowFakeNative::ShowReviewWindow() {
    _reviewTransform->SetActive(true);
    _rateTransform->SetActive(false);
    // The review page ends with the thanks whichever way the player leaves it, so the rating page's cancel goes.
    _rateCancelButton->Object().SetActive(false);
    SendAnalytics(RateWindowType::Review, RateState::Show);
}

// Any character counts, so a single space already enables the button.
void RateWindowFakeNative::OnReviewChanged(const std::string& text) {
    _reviewSubmitButton->SetInteractable(!text.empty());
}

void RateWindowFakeNative::OnReviewSubmit() {
    SendAnalytics(RateWindowType::Review, RateState::Submit);
    ShowThanksPopupWindow(ReviewThanksDelay);
    // Reads the input field after the window was told to hide, so the text must survive hiding;
    // this class clears it only in OnShowBegin.
    SendReview();
}

void RateWindowFakeNative::OnReviewCancel() {
    ShowThanksPopupWindow(ReviewThanksDelay);
}

void RateWindowFakeNative::SendReview() {
    const std::string& review = _reviewInputField->GetText();
    if (review.empty() || !_helpshiftSystem) {
        return;
    }
    // A rating of 3 gives the title "Review: 3". The continuation belongs to the async manager and
    // captures nothing of the window, so a failure can be logged without it.
    _helpshiftSystem->CreateIssue(Format("Review: {0}", _rating), review, {"feedback"})
        .Then(_asyncManager.Get(), [](bool isFiled) {
            if (!isFiled) {
                Log::TraceError(GameLogTag::Helpshift, "RateWindowFakeNative: Failed to create HelpShift issue");
            }
        });
}

void RateWindowFakeNative::ShowThanksPopupWindow(double delaySeconds) {
    _rateManager->Rated();
    _ownWindowManager->Hide(*this);
    RateThanks::ShowAfter(*_asyncManager, *_localizationSystem, *_windowManager, delaySeconds);
}

void RateWindowFakeNative::OpenMarket() {
    RateThanks::OpenStorePage();
}

}  // namespace Game
