/*
 * Asks the player for a rating and turns each answer into analytics, a mark in the rate manager,
 * or both. The window is shown and hidden through the menu's window manager, while the thanks
 * after a like go through the general one. Only a like continues to the store page.
 */
#include "ui/menu/rate/rate_window.h"

#include "analytics/game_analytics.h"
#include "core/routines/async_manager.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "social/rate/rate_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/rate/rate_thanks.h"

namespace Game {

namespace {

constexpr double LikeThanksDelay = 0.5;
constexpr std::string_view RateWindowCheatId = "show_rate_window";

}  // namespace

const ComponentType<RateWindow> plainRateWindowType;

void RateWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("DislikeButton", _dislikeButton);
    fields("NeverButton", _neverButton);
    fields("LikeButton", _likeButton);
}

void RateWindow::SubConstruct() {
    _ownWindowManager->RegisterWindow(*this);
    if (_cheatSystem) {
        // The cheat's action captures this window, so Dispose has to unregister it under the same
        // id.
        _cheatSystem->RegisterCheat({
            .Actions = {{[this](const CheatValue&) {
                _ownWindowManager->Show<RateWindow>({WindowParams{.IsNeverButtonActive = true}});
            }}},
            .Id = std::string(RateWindowCheatId),
            .LocalKitId = "ui.windows.dev_menu.cheat.window.rate.show",
        });
    }
}

void RateWindow::Initialize() {
    BaseWindow::Initialize();
    _dislikeButton->onClick.Add(this, &RateWindow::OnDislikeClick);
    _neverButton->onClick.Add(this, &RateWindow::OnNeverClick);
    _likeButton->onClick.Add(this, &RateWindow::OnLikeClick);
}

void RateWindow::Dispose() {
    BaseWindow::Dispose();
    for (UIButton2022* button : {_dislikeButton, _neverButton, _likeButton}) {
        button->onClick.Remove(this);
    }
    if (_cheatSystem) {
        _cheatSystem->UnregisterCheat(std::string(RateWindowCheatId));
    }
}

void RateWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    const WindowParams* params = args.empty() ? nullptr : std::any_cast<WindowParams>(&args[0]);
    // Without parameters the defaults apply, which hides the never button.
    _currentParam = params ? *params : WindowParams{};
    _neverButton->Object().SetActive(_currentParam.IsNeverButtonActive);
}

void RateWindow::OnLikeClick() {
    // The window hides first; the thanks dialog follows half a second after the store page is
    // opened.
    _ownWindowManager->Hide(*this);
    _gameAnalyticsGroup->RateV3(ERating::Good);
    _rateManager->Rated();
    OnRateWindowClosed();
}

void RateWindow::OnNeverClick() {
    _ownWindowManager->Hide(*this);
    _gameAnalyticsGroup->RateV3(ERating::DontAsk);
    // Never counts as rated just as a like does, but opens no store page and shows no thanks.
    _rateManager->Rated();
}

void RateWindow::OnDislikeClick() {
    _ownWindowManager->Hide(*this);
    _rateManager->Rated();
}

void RateWindow::OnCloseClick() {
    // Closing is reported but does not call Rated, so it does not count as an answer; the base
    // class then carries out the close.
    _gameAnalyticsGroup->RateV3(ERating::Close);
    BaseWindow::OnCloseClick();
}

void RateWindow::OnRateWindowClosed() {
    RateThanks::OpenStorePage();
    // The routine is started on the async manager instead of this window, which is already hiding
    // by now.
    RateThanks::ShowAfter(*_asyncManager, *_localizationSystem, *_windowManager, LikeThanksDelay);
}

}  // namespace Game
