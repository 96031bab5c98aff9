#pragma once

#include <functional>

#include "ui/framework/windows/base_window.h"

namespace Engine {
class TextField;
}  // namespace Engine

namespace Game {

class ClansManager;
class ProfileManager;

/// The name prompt that the clan windows put before creating or joining a team while the player's name is still the
/// one the game gave. OK trims the name, refuses one that is too short and saves it; the caller hears whether a name
/// was set. The back key cannot close it, as only its own close reports to the caller.
class SetNameWindow final : public BaseWindow {
public:
    struct WindowParams {
        /// Runs once the prompt is done: true when a name was set.
        std::function<void(bool)> CloseAction;
    };

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    Engine::TextField& GetInputField() const { return *_inputField; }
    bool IsOkInteractable() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void OnOkClick();
    void OnClearClick();
    void SetName(const std::string& name);
    void Report(bool isNameSet);
    void HideSelf();

    Engine::TextField* _inputField = nullptr;
    UIButton2022* _okButton = nullptr;
    UIButton2022* _clearButton = nullptr;
    WindowParams _currentParams;

    Inject<ProfileManager> _profileManager;
    Inject<ClansManager> _clansManager;

    InjectStep _subConstruct{this, &SetNameWindow::SubConstruct};
};

}  // namespace Game
