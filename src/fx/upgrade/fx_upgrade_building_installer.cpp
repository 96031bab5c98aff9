/*
 * Registers the upgrade show with the container, so that other services can have it injected.
 */
#include "fx/upgrade/fx_upgrade_building_installer.h"

#include "engine/container/di_container.h"
#include "fx/upgrade/fx_upgrade_building.h"

namespace Game {

void FXUpgradeBuildingInstaller::Install(DiContainer& container) {
    container.Bind<FXUpgradeBuilding>();
}

}  // namespace Game
