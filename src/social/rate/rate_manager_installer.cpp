/*
 * Reads the rate prompt's configuration and binds it together with the manager that uses it.
 * Describe fills the fields from the data, and InstallBindings turns them into bindings.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/rate/rate_manager.h"
#include "social/rate_settings.h"

namespace Game {

/// The rate prompt of the menu scene, after the menu's window manager.
///
///     RateManagerInstaller: {GooglePlayStoreId: com.tinkerworks.brassvale}
class RateManagerInstaller final : public Installer {
public:
    RateSettings Settings;
    std::string GooglePlayStoreId;
    std::string AppleStoreID;
    std::string MicrosoftStoreId;

    void Describe(Fields& fields) override {
        // Level and ChestTrigger stand directly among the installer's own keys, with no nested
        // object for Settings.
        fields("Level", Settings.Level);
        fields("ChestTrigger", Settings.ChestTrigger);
        fields("GooglePlayStoreId", GooglePlayStoreId);
        fields("AppleStoreID", AppleStoreID);
        fields("MicrosoftStoreId", MicrosoftStoreId);
    }

    void InstallBindings(DiContainer& container) override {
        container.BindValue(Settings);
        // The link is joined here, so GooglePlayStoreId must already hold its configured value
        // when the bindings are installed.
        container.BindValue(RateManager::StoreLink{"market://details?id=" + GooglePlayStoreId});
        container.Bind<RateManager>();
    }
};

const ComponentType<RateManagerInstaller> rateManagerInstallerType;

}  // namespace Game
