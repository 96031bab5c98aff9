/*
 * Declares a window with one connect button, whose login splits into a success and a failure
 * handler that both end in ShowResult.
 */
#pragma once

#include "ui/framework/windows/base_window.h"

namespace Game {

class FacebookSDK;
class NetworkTimeManager;
// Declared without its values, which is enough to pass it by value and spares this header the
// result window's include.
enum class LoginResult;

/// Offers to connect the player's Facebook account, and tells how the connection went.
class FacebookLoginWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void OnConnectClick();
    void OnConnected();
    void OnConnectFailed(const std::exception_ptr& error);
    void ShowResult(LoginResult result);

    UIButton2022* _connectButton = nullptr;

    Inject<FacebookSDK> _facebookSDK;
    Inject<NetworkTimeManager> _networkTimeManager;

    InjectStep _subConstruct{this, &FacebookLoginWindow::SubConstruct};
};

}  // namespace Game
