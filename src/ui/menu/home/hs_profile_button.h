#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class ProfileManager;
struct ProfileChangedSignal;

/// The player's name, and on desktop-store builds the avatar; a tap opens the profile.
class HSProfileButton final : public HomeScreenButton {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    void OnButtonClick() override;

private:
    void OnProfileChanged(const ProfileChangedSignal& signal);
    void ShowProfile();

    Engine::Text* _userName = nullptr;
    Engine::Image* _avatarImage = nullptr;
    Asset<Sprite> _avatarDefaultSprite;

    Inject<ProfileManager> _profileManager;
};

}  // namespace Game
