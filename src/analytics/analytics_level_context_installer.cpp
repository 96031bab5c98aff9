#include "analytics/analytics_level_context.h"
#include "engine/container/installer.h"

namespace Game {

/// The analytics of one level, made when the level scene is built.
class AnalyticsLevelContextInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<AnalyticsLevelContext>();
        // TODO: bind the two level-quit handlers after the context once they are built.
    }
};

const ComponentType<AnalyticsLevelContextInstaller> analyticsLevelContextInstallerType;

}  // namespace Game
