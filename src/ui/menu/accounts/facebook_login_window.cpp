/*
 * Connects the player's Facebook account from a single button. A tap puts up the loading window
 * and starts the SDK's login, which ends in OnConnected or OnConnectFailed; both report through
 * ShowResult, and then this window and the loading window are hidden. A full success is also sent
 * to analytics, marked in the active save and announced by signals to the rest of the game.
 */
#include "ui/menu/accounts/facebook_login_window.h"

#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "content/network/network_time_manager.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "save/save_manager.h"
#include "social/accounts/facebook_sdk.h"
#include "social/accounts/social_system_signals.h"
#include "social/profile/profile_signals.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/login_result_window.h"

namespace Game {

const ComponentType<FacebookLoginWindow> facebookLoginWindowType;

void FacebookLoginWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("ConnectButton", _connectButton);
}

void FacebookLoginWindow::SubConstruct() {
    // The menu's manager can be absent, so each use in this class checks for it first.
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void FacebookLoginWindow::Initialize() {
    BaseWindow::Initialize();
    _connectButton->onClick.Add(this, &FacebookLoginWindow::OnConnectClick);
}

void FacebookLoginWindow::Dispose() {
    BaseWindow::Dispose();
    _connectButton->onClick.Remove(this);
}

void FacebookLoginWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    Object().SetAsLastSibling();
}

void FacebookLoginWindow::OnConnectClick() {
    _windowManager->Show<InfinityLoadingWindow>();
    _facebookSDK->Login()
        .Then(this, [this] { OnConnected(); })
        .Catch([this](const std::exception_ptr& error) { OnConnectFailed(error); })
        .Finally([this] {
            if (MenuWindowManager* manager = _menuWindowManager.Get()) {
                manager->Hide(*this);
            }
            // Stands in the common ending, since the loading window would otherwise stay up after
            // a failed login.
            _windowManager->Hide<InfinityLoadingWindow>();
        });
}

void FacebookLoginWindow::OnConnected() {
    // A login that resolves is not enough: the account must be both logged in and attached. Logged
    // in but not attached, for example, shows the error and sends neither the success event nor
    // the signals.
    if (!_facebookSDK->IsLogged() || !_facebookSDK->IsAttached()) {
        ShowResult(LoginResult::Error);
        return;
    }
    _gameAnalyticsGroup->FBConnection(EFBConnectionResult::Success, _facebookSDK->GetGiftCount());
    _gameAnalyticsGroup->SaveConnection("facebook");
    // The save is marked before the signals go out, so their listeners already find the new
    // connection in it.
    _saveManager->GetActiveStorage().SetLastSaveConnected(
        _networkTimeManager->GetUTCDateTimeWithTimeZone().ToString("G"));
    ShowResult(LoginResult::Success);
    _signalBus->Fire(FacebookLoginChangedSignal{});
    _signalBus->Fire(LeaderboardUpdatedSignal{});
    _signalBus->Fire(ProfileChangedSignal{});
}

void FacebookLoginWindow::OnConnectFailed(const std::exception_ptr& error) {
    Log::Trace(GameLogTag::Social, MessageOf(error));
    // Drops whatever the failed login left behind. A logout that fails too is ignored, as the
    // player is told of the error anyway.
    _facebookSDK->Logout().IgnoreRejection();
    ShowResult(LoginResult::Error);
    _gameAnalyticsGroup->FBConnection(EFBConnectionResult::Fail, 0);
}

void FacebookLoginWindow::ShowResult(LoginResult result) {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Show<LoginResultWindow>({LoginResultWindow::WindowParams{
            .IsLogin = true, .LoginResult = result, .AuthType = AuthenticationType::Facebook}});
    }
}

}  // namespace Game
