#include "config/experiments/ab_test_migration_manager.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"

namespace Game {

/// The count of won levels after a migration, for the whole run; after the game states, whose signals it counts.
///
///     ABTestMigrationManagerInstaller: {}
class ABTestMigrationManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<ABTestMigrationManager>(); }
};

const ComponentType<ABTestMigrationManagerInstaller> abTestMigrationManagerInstallerType;

}  // namespace Game
