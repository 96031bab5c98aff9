/*
 * Shows the outcome of a social sign-in or sign-out. The caller passes a WindowParams as the first
 * argument; OnShowBegin keeps it, turns on the content of the matching state and picks the
 * platform's icon, and OK runs the optional callback before hiding the window. SubConstruct checks
 * the scene's descriptions beforehand, which lets the later code use their pointers without
 * asking.
 */
#include "ui/menu/accounts/login_result_window.h"

#include "engine/assets/content_check.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

const ComponentType<LoginResultWindow> loginResultWindowType;

void LoginResultWindow::WindowStateDescription::Describe(Fields& fields) {
    fields("State", State);
    fields("Content", Content);
    fields("Login", Login);
    fields("Logout", Logout);
}

void LoginResultWindow::SocialIconDescription::Describe(Fields& fields) {
    fields("AuthType", AuthType);
    fields("Sprite", Sprite);
}

void LoginResultWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("OkButton", _okButton);
    fields("WindowStateDescription", _windowStateDescription);
    fields("SocialIcon", _socialIcon);
    fields("SocialIconDescriptions", _socialIconDescriptions);
}

void LoginResultWindow::SubConstruct() {
    const auto isValid = [](const auto& description) { return description.IsValid(); };
    // An empty list would pass all_of, hence the separate checks for emptiness. The throw comes
    // before the registration, so a badly set up window never reaches the manager.
    if (_windowStateDescription.empty() || !std::ranges::all_of(_windowStateDescription, isValid) ||
        _socialIconDescriptions.empty() || !std::ranges::all_of(_socialIconDescriptions, isValid)) {
        throw std::runtime_error("LoginResultWindow: every state needs its content and every icon its sprite");
    }
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void LoginResultWindow::Initialize() {
    BaseWindow::Initialize();
    _okButton->onClick.Add(this, &LoginResultWindow::OnOkClick);
}

void LoginResultWindow::Dispose() {
    BaseWindow::Dispose();
    _okButton->onClick.Remove(this);
}

void LoginResultWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // A missing argument or one of another type throws here, so every caller has to pass a
    // WindowParams.
    _windowParams = std::any_cast<WindowParams>(args.at(0));
    _currentState = _windowParams.LoginResult;
    for (const WindowStateDescription& description : _windowStateDescription) {
        description.Content->SetActive(description.State == _currentState);
        // Only a success is sure to have both parts: IsValid accepts an error state without them.
        if (description.State == LoginResult::Success) {
            description.Login->SetActive(_windowParams.IsLogin);
            description.Logout->SetActive(!_windowParams.IsLogin);
        }
    }
    const auto icon = std::ranges::find_if(_socialIconDescriptions, [this](const SocialIconDescription& description) {
        return description.AuthType == _windowParams.AuthType;
    });
    // A platform without a description gets an empty sprite and a hidden icon; the end iterator is
    // never read.
    _socialIcon->SetSprite(icon == _socialIconDescriptions.end() ? Asset<Sprite>() : icon->Sprite);
    _socialIcon->Object().SetActive(icon != _socialIconDescriptions.end());
    Object().SetAsLastSibling();
}

void LoginResultWindow::OnOkClick() {
    // Taken out of the parameters before it runs, so that a second tap on OK cannot run it again.
    const std::function<void()> callback = std::exchange(_windowParams.OkCallback, {});
    if (callback) {
        callback();
    }
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Hide(*this);
    }
}

}  // namespace Game
