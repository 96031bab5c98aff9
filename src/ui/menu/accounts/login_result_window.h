#pragma once

#include <functional>

#include "backend/records/authentication_type.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Game {

enum class LoginResult { Success = 0, Error = 1 };

/// Tells how a social sign-in or sign-out went, with the platform's icon.
class LoginResultWindow final : public BaseWindow {
public:
    struct WindowParams {
        /// A sign-in when true, a sign-out when false.
        bool IsLogin = true;
        Game::LoginResult LoginResult = Game::LoginResult::Success;
        AuthenticationType AuthType = AuthenticationType::Anonymous;
        /// Run by OK, when given.
        std::function<void()> OkCallback;
    };

    /// What shows for one outcome: its content, and for a success the sign-in's or the sign-out's own part.
    struct WindowStateDescription {
        Game::LoginResult State = Game::LoginResult::Success;
        SceneObject* Content = nullptr;
        SceneObject* Login = nullptr;
        SceneObject* Logout = nullptr;

        bool IsValid() const { return Content && (State == Game::LoginResult::Error || (Login && Logout)); }
        void Describe(Fields& fields);
    };

    struct SocialIconDescription {
        AuthenticationType AuthType = AuthenticationType::Anonymous;
        Asset<Sprite> Sprite;

        bool IsValid() const { return static_cast<bool>(Sprite); }
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    Game::LoginResult CurrentState() const { return _currentState; }

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void OnOkClick();

    UIButton2022* _okButton = nullptr;
    std::vector<WindowStateDescription> _windowStateDescription;
    Engine::Image* _socialIcon = nullptr;
    std::vector<SocialIconDescription> _socialIconDescriptions;
    Game::LoginResult _currentState = Game::LoginResult::Success;
    WindowParams _windowParams;

    InjectStep _subConstruct{this, &LoginResultWindow::SubConstruct};
};

}  // namespace Game
