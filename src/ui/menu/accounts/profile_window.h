#pragma once

#include "core/text/virtual_keyboard_input.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class ProfileManager;

/// The player's name, which the player edits on the platform's keyboard and saves, and on desktop-store builds the
/// avatar. The name goes as typed: only the name prompt of the clans trims it and checks its length.
class ProfileWindow final : public BaseWindow {
public:
    /// The characters that a name may have; the hyphen at the end is one of them.
    static constexpr std::string_view NameMask = "[0-9a-zA-Z-_.]";

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    /// The name as the field holds it.
    const std::string& GetName() const;
    /// What the keyboard hands over when the player has typed a name.
    void OnNameTyped(const std::string& name);

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;

private:
    void SubConstruct();
    void OnEditClick();
    void OnSaveClick();
    void OnLockedCharacter();

    UIButton2022* _editButton = nullptr;
    UIButton2022* _saveButton = nullptr;
    UIButton2022* _facebookButton = nullptr;
    Engine::Text* _inputField = nullptr;
    Engine::Image* _avatar = nullptr;
    Asset<Sprite> _avatarDefaultSptite;
    std::shared_ptr<VirtualKeyboardInput> _keyboard;

    Inject<ProfileManager> _profileManager;
    Inject<VirtualKeyboardInput::Factory> _keyboards;

    InjectStep _subConstruct{this, &ProfileWindow::SubConstruct};
};

}  // namespace Game
