#include "config/experiments/ab_test_menu_migration_manager.h"
#include "config/experiments/migration_status_changed_signal.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"

namespace Game {

/// The menu's migration, which asks the player when the menu starts; after the migration's window.
///
///     ABTestMenuMigrationManagerInstaller: {}
class ABTestMenuMigrationManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<MigrationStatusChangedSignal>();
        container.Bind<ABTestMenuMigrationManager>();
    }
};

const ComponentType<ABTestMenuMigrationManagerInstaller> abTestMenuMigrationManagerInstallerType;

}  // namespace Game
