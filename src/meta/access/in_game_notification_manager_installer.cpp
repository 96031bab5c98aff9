#include "engine/container/installer.h"
#include "meta/access/in_game_notification_manager.h"

namespace Game {

class InGameNotificationManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<InGameNotificationManager>(); }
};

const ComponentType<InGameNotificationManagerInstaller> inGameNotificationManagerInstallerType;

}  // namespace Game
