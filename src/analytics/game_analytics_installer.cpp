#include "analytics/analytics_signals.h"
#include "analytics/game_analytics_group.h"
#include "engine/container/installer.h"

namespace Game {

class GameAnalyticsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<AnalyticsLevelProgressSignal>();
        // TODO: bind the providers as IGameAnalytics, in order, once they are built.
        container.Bind<GameAnalyticsGroup>().OnlyAs<IGameAnalyticsGroup>();
    }
};

const ComponentType<GameAnalyticsInstaller> gameAnalyticsInstallerType;

}  // namespace Game
