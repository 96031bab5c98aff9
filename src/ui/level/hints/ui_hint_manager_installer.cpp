#include "engine/container/installer.h"
#include "ui/level/hints/task_creation_failed_handler.h"

namespace Game {

/// What the level tells the player over its objects when a tap is refused.
class UIHintManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // TODO: Bind the popup pools, the hint manager, the hover handler and the sub-level handler before it.
        container.Bind<TaskCreationFailedHandler>();
    }
};

const ComponentType<UIHintManagerInstaller> uiHintManagerInstallerType;

}  // namespace Game
