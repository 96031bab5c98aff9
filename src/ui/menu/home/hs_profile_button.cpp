/*
 * The name and avatar are drawn from the profile manager on creation and again at each profile
 * signal, both through ShowProfile. The signal's content is ignored, since the manager is asked
 * for the current user.
 */
#include "ui/menu/home/hs_profile_button.h"

#include "backend/records/user_description.h"
#include "core/context/configs.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "social/profile/profile_manager.h"
#include "social/profile/profile_signals.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/profile_window.h"

namespace Game {

const ComponentType<HSProfileButton> hsProfileButtonType;

void HSProfileButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("UserName", _userName);
    fields("AvatarImage", _avatarImage);
    fields("AvatarDefaultSprite", _avatarDefaultSprite);
}

void HSProfileButton::OnCreate() {
    HomeScreenButton::OnCreate();
    ShowProfile();
    _signalBus->Subscribe(this, &HSProfileButton::OnProfileChanged);
}

void HSProfileButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<ProfileWindow>();
}

void HSProfileButton::OnProfileChanged(const ProfileChangedSignal& /*signal*/) {
    ShowProfile();
}

void HSProfileButton::ShowProfile() {
    _userName->SetText(_profileManager->GetUser().name);
    // Without the Steam setting the avatar image is left untouched, and only the name is updated.
    if (Configs::Get().IsSteam) {
        const Asset<Sprite> avatar = _profileManager->TryGetAvatar();
        // With no avatar to be had, the default sprite is set explicitly, so a picture from an
        // earlier call does not stay on.
        _avatarImage->SetSprite(avatar ? avatar : _avatarDefaultSprite);
    }
}

}  // namespace Game
