#pragma once

#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class TextField;
}  // namespace Engine

namespace Game {

class ClansManager;
class ProfileManager;

/// The player's name, which the player edits and saves, and on desktop-store builds the avatar. A name keeps to the
/// clans' characters as it is typed, but goes as typed: only the name prompt of the clans trims it and checks its
/// length.
class ProfileWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    /// The name as the field holds it.
    const std::string& GetName() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void OnEditClick();
    void OnSaveClick();
    void OnFacebookClick();

    UIButton2022* _editButton = nullptr;
    UIButton2022* _saveButton = nullptr;
    UIButton2022* _facebookButton = nullptr;
    Engine::TextField* _inputField = nullptr;
    Engine::Image* _avatar = nullptr;
    Asset<Sprite> _avatarDefaultSptite;

    Inject<ProfileManager> _profileManager;
    Inject<ClansManager> _clansManager;

    InjectStep _subConstruct{this, &ProfileWindow::SubConstruct};
};

}  // namespace Game
