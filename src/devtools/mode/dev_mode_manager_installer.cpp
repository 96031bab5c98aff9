/*
 * Declares the two developer signals and binds the services that use them, along with one designer
 * setting.
 */
#include "devtools/mode/dev_mode_bonuses_handler.h"
#include "devtools/mode/dev_mode_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

class DevModeManagerInstaller final : public Installer {
public:
    bool ShowDevModeSwitcher = true;

    void Describe(Fields& fields) override { fields("ShowDevModeSwitcher", ShowDevModeSwitcher); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DevModeChangedSignal, DevModeCommandSignal>();
        // The binding is limited to the manager because it is a plain bool, a type that says
        // nothing about its meaning to other classes.
        container.BindValue(ShowDevModeSwitcher).For<DevModeManager>();
        container.Bind<DevModeManager>();
        container.Bind<DevModeBonusesHandler>();
    }
};

const ComponentType<DevModeManagerInstaller> devModeManagerInstallerType;

}  // namespace Game
