#include "analytics/properties/analytics_properties_handler.h"
#include "engine/container/installer.h"

namespace Game {

/// The keeper of the analytics user properties. It reads nearly every service of the run as it starts, so it comes
/// after all of them.
class AnalyticsPropertiesInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<AnalyticsPropertiesHandler>(); }
};

const ComponentType<AnalyticsPropertiesInstaller> analyticsPropertiesInstallerType;

}  // namespace Game
