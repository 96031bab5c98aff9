/*
 * Declares the update signal and binds the update manager together with its settings, which are
 * read from the component's "Settings" member. The type object at the end has static lifetime and
 * stands for the installer as a component type.
 */
#include "config/min_version/update_manager.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The minimum-version check and the update gift.
class UpdateManagerInstaller final : public Installer {
public:
    UpdateManager::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<UpdateRequiredSignal>();
        container.BindValue(Settings).For<UpdateManager>();
        container.Bind<UpdateManager>();
    }
};

const ComponentType<UpdateManagerInstaller> updateManagerInstallerType;

}  // namespace Game
