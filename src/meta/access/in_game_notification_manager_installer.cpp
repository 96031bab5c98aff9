/*
 * Binds the notification manager into the container it is given and defines the component type for
 * this installer.
 */
#include "meta/access/in_game_notification_manager_installer.h"

#include "meta/access/in_game_notification_manager.h"

namespace Game {

void InGameNotificationManagerInstaller::InstallBindings(DiContainer& container) {
    container.Bind<InGameNotificationManager>();
}

const ComponentType<InGameNotificationManagerInstaller> inGameNotificationManagerInstallerType;

}  // namespace Game
