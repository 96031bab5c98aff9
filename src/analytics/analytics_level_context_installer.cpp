#include "analytics/analytics_level_context.h"
#include "analytics/quit/application_level_context_quit_handler.h"
#include "analytics/quit/level_quit_to_menu_handler.h"
#include "engine/container/installer.h"

namespace Game {

/// The analytics of one level, made when the level scene is built.
class AnalyticsLevelContextInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<AnalyticsLevelContext>();
        container.Bind<ApplicationLevelContextQuitHandler>();
        container.Bind<LevelQuitToMenuHandler>();
    }
};

const ComponentType<AnalyticsLevelContextInstaller> analyticsLevelContextInstallerType;

}  // namespace Game
