#include "analytics/handlers/analytics_low_on_coins_handler.h"
#include "analytics/handlers/analytics_retention_handler.h"
#include "analytics/handlers/analytics_session_begin_handler.h"
#include "analytics/handlers/application_quit_handler.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The reports that no game component owns: sessions, the days the player came back, and low coins. They read the
/// trusted clock and the coins, so they come apart from the analytics themselves, which a scope may have alone.
///
///     AnalyticsHandlersInstaller: {LowOnCoinsThreshold: 200, LowOnCoinsLevelThreshold: 10}
class AnalyticsHandlersInstaller final : public Installer {
public:
    /// A balance below this many coins is low.
    int LowOnCoinsThreshold = 200;
    /// Levels that must pass between two reports of low coins.
    int LowOnCoinsLevelThreshold = 10;

    void Describe(Fields& fields) override {
        fields("LowOnCoinsThreshold", LowOnCoinsThreshold);
        fields("LowOnCoinsLevelThreshold", LowOnCoinsLevelThreshold);
    }

    void InstallBindings(DiContainer& container) override {
        container.Bind<AnalyticsRetentionHandler>();
        container.Bind<ApplicationQuitHandler>();
        container.Bind<AnalyticsSessionBeginHandler>();
        container.BindValue(LowOnCoinsThreshold).WithId("LowOnCoinsThreshold").For<AnalyticsLowOnCoinsHandler>();
        container.BindValue(LowOnCoinsLevelThreshold)
            .WithId("LowOnCoinsLevelThreshold")
            .For<AnalyticsLowOnCoinsHandler>();
        container.Bind<AnalyticsLowOnCoinsHandler>();
    }
};

const ComponentType<AnalyticsHandlersInstaller> analyticsHandlersInstallerType;

}  // namespace Game
