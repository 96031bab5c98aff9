#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/menu/home/home_screen.h"
#include "ui/menu/home/hs_chest_ad_button.h"
#include "ui/menu/home/hs_chest_level_button.h"
#include "ui/menu/home/hs_coins_button.h"
#include "ui/menu/home/hs_drop_list_button.h"
#include "ui/menu/home/hs_exit_button.h"
#include "ui/menu/home/hs_life_storage_button.h"
#include "ui/menu/home/hs_lifes_button.h"
#include "ui/menu/home/hs_play_button.h"

namespace Game {

/// The menu scene's home screen and its buttons, found in the scene, hidden ones too, so that the tutorials and the
/// windows can ask for them. It comes after the menu's window manager, which they use.
class HomeScreenInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        HomeScreen& homeScreen = Object().GetRoot().RequireComponentInChildren<HomeScreen>();
        container.BindComponent(homeScreen);
        // TODO: HSDailyRewardButton, once DailyRewardsWindow and the daily rewards exist.
        // TODO: HSInboxButton, once InboxMessageWindow and the mail inbox exist.
        // TODO: HSMainMenuButton, once the clans' MainMenuWindow exists.
        // TODO: HSProfileButton, once ProfileWindow and the player profiles exist.
        // TODO: HSSettingsButton, once SettingsWindow exists.
        // TODO: HSDevMenuButton, once DevMenuWindow exists.
        // TODO: HSChestBoosterButton, once the booster chest's manager exists.
        // TODO: HSCloudSaveButton in the drop-down list, and the events side scroll, once built.
        BindButtons<HSPlayButton, HSCoinsButton, HSLifesButton, HSLifeStorageButton, HSExitButton, HSChestLevelButton,
                    HSChestAdButton, HSDropListButton>(container, homeScreen.Object());
        container.BindComponents(homeScreen.Object().GetComponentsInChildren<HomeScreenButton>(Inactive::Include));
    }

private:
    template <class... Buttons>
    static void BindButtons(DiContainer& container, SceneObject& screen) {
        (BindEach<Buttons>(container, screen), ...);
    }

    template <class Button>
    static void BindEach(DiContainer& container, SceneObject& screen) {
        for (Button* button : screen.GetComponentsInChildren<Button>(Inactive::Include)) {
            container.BindComponent(*button);
        }
    }
};

const ComponentType<HomeScreenInstaller> homeScreenInstallerType;

}  // namespace Game
