#include "engine/container/installer.h"
#include "ui/level/attention/ui_error_signal.h"

namespace Game {

/// The red glow of the level canvas when a tap is refused for lack of resources.
class UIErrorSignalInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<UIErrorSignal>(); }
};

const ComponentType<UIErrorSignalInstaller> uiErrorSignalInstallerType;

}  // namespace Game
