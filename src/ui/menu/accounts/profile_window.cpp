/*
 * Lets the player edit and save the profile name, and shows the avatar on Steam. Each opening
 * loads the name from the profile manager into the field, a validator filters what is typed, and
 * saving sends the field's text back to the same manager. The edit button only moves the focus to
 * the field.
 */
#include "ui/menu/accounts/profile_window.h"

#include "backend/records/user_description.h"
#include "core/context/configs.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_field.h"
#include "engine/ui/images/image.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/facebook_login_window.h"
#include "ui/menu/accounts/name_character_filter.h"

namespace Game {

const ComponentType<ProfileWindow> profileWindowType;

void ProfileWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("EditButton", _editButton);
    fields("SaveButton", _saveButton);
    fields("FacebookButton", _facebookButton);
    fields("InputField", _inputField);
    fields("Avatar", _avatar);
    fields("AvatarDefaultSptite", _avatarDefaultSptite);
}

void ProfileWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void ProfileWindow::Initialize() {
    BaseWindow::Initialize();
    _editButton->onClick.Add(this, &ProfileWindow::OnEditClick);
    _saveButton->onClick.Add(this, &ProfileWindow::OnSaveClick);
    _facebookButton->onClick.Add(this, &ProfileWindow::OnFacebookClick);
    _inputField->SetValidator(this, NameCharacterFilter(*_clansManager, *_windowManager));
    // Nothing in this window offers the Facebook connection: the button waits hidden.
    _facebookButton->Object().SetActive(false);
}

void ProfileWindow::Dispose() {
    BaseWindow::Dispose();
    _editButton->onClick.Remove(this);
    _saveButton->onClick.Remove(this);
    _facebookButton->onClick.Remove(this);
    // The validator refers to the clans manager and the window manager, so the field must not keep
    // it after the window is disposed.
    _inputField->ClearValidator();
}

const std::string& ProfileWindow::GetName() const {
    return _inputField->GetText();
}

void ProfileWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // Overwrites the field at each opening, so an edit that was never saved is gone the next time.
    _inputField->SetText(_profileManager->GetUser().name);
    _avatar->Object().SetActive(Configs::Get().IsSteam);
    if (Configs::Get().IsSteam) {
        const Asset<Sprite> avatar = _profileManager->TryGetAvatar();
        // The profile may have no avatar to give, in which case the default sprite takes its
        // place.
        _avatar->SetSprite(avatar ? avatar : _avatarDefaultSptite);
    }
}

void ProfileWindow::OnEditClick() {
    _inputField->Focus();
}

void ProfileWindow::OnSaveClick() {
    // A copy, since GetName returns a reference to the field's own text. Taken before the hide, it
    // stays the same whatever closing does to the field.
    const std::string name = GetName();
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Hide(*this);
    }
    // The window is already told to hide and does not wait for the answer: a refused name brings
    // no message from here.
    _profileManager->SetUsername(name).IgnoreRejection();
}

void ProfileWindow::OnFacebookClick() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Show<FacebookLoginWindow>();
        manager->Hide(*this);
    }
}

}  // namespace Game
