#include "devtools/menu/hs_dev_menu_button.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/menu/home/home_screen.h"
#include "ui/menu/home/hs_chest_ad_button.h"
#include "ui/menu/home/hs_chest_booster_button.h"
#include "ui/menu/home/hs_chest_level_button.h"
#include "ui/menu/home/hs_coins_button.h"
#include "ui/menu/home/hs_daily_reward_button.h"
#include "ui/menu/home/hs_drop_list_button.h"
#include "ui/menu/home/hs_event_button.h"
#include "ui/menu/home/hs_exit_button.h"
#include "ui/menu/home/hs_inbox_button.h"
#include "ui/menu/home/hs_life_storage_button.h"
#include "ui/menu/home/hs_lifes_button.h"
#include "ui/menu/home/hs_main_menu_button.h"
#include "ui/menu/home/hs_migration_button.h"
#include "ui/menu/home/hs_no_ads_button.h"
#include "ui/menu/home/hs_play_button.h"
#include "ui/menu/home/hs_profile_button.h"
#include "ui/menu/home/hs_promo_event_button.h"
#include "ui/menu/home/hs_sale_button.h"
#include "ui/menu/home/hs_settings_button.h"

namespace Game {

/// The menu scene's home screen and its buttons, found in the scene, hidden ones too, so that the tutorials and the
/// windows can ask for them, and the pools of the side scroll's entries. It comes after the menu's window manager,
/// which they use.
class HomeScreenInstaller final : public Installer {
public:
    Asset<Template> SaleButtonTemplate{"menu/sale_button"};
    Asset<Template> NoAdsButtonTemplate{"menu/no_ads_button"};
    Asset<Template> EventButtonTemplate{"menu/event_button"};
    Asset<Template> MigrationButtonTemplate{"menu/migration_button"};

    void Describe(Fields& fields) override {
        fields("SaleButton", SaleButtonTemplate);
        fields("NoAdsButton", NoAdsButtonTemplate);
        fields("EventButton", EventButtonTemplate);
        fields("MigrationButton", MigrationButtonTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        BindSideScrollPools(container);
        HomeScreen& homeScreen = Object().GetRoot().RequireComponentInChildren<HomeScreen>();
        container.BindComponent(homeScreen);
        BindButtons<HSInboxButton>(container, homeScreen.Object());
        BindButtons<HSMainMenuButton>(container, homeScreen.Object());
        BindButtons<HSDevMenuButton>(container, homeScreen.Object());
        // The cloud-save button of the list is never offered, so the list has none: saves follow the account.
        BindButtons<HSPlayButton, HSCoinsButton, HSLifesButton, HSLifeStorageButton, HSExitButton, HSChestLevelButton,
                    HSChestAdButton, HSChestBoosterButton, HSDropListButton, HSPromoEventButton, HSDailyRewardButton,
                    HSSettingsButton>(container, homeScreen.Object());
        container.BindComponents(homeScreen.Object().GetComponentsInChildren<HomeScreenButton>(Inactive::Include));
    }

private:
    /// The buttons of the side scroll wait under the installer, parked, between two uses. They live with the menu,
    /// whose window manager they open their windows through.
    void BindSideScrollPools(DiContainer& container) {
        container.Bind<HSSaleButton::Pool>(BlueprintHandle(SaleButtonTemplate), PoolSettings{}, &Object());
        container.Bind<HSEventButton::Pool>(BlueprintHandle(EventButtonTemplate), PoolSettings{}, &Object());
        container.Bind<HSNoAdsButton::Pool>(BlueprintHandle(NoAdsButtonTemplate), PoolSettings{}, &Object());
        container.Bind<HSMigrationButton::Pool>(BlueprintHandle(MigrationButtonTemplate), PoolSettings{}, &Object());
    }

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
