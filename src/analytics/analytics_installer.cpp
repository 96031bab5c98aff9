#include "analytics/analytics_global_context.h"
#include "analytics/analytics_signals.h"
#include "analytics/analytics_user_properties.h"
#include "analytics/game_analytics_group.h"
#include "analytics/providers/amplitude/amplitude_analytics_system.h"
#include "analytics/providers/amplitude/amplitude_crash_handler.h"
#include "engine/container/installer.h"

namespace Game {

/// The analytics of the whole run: its signals, the context that answers what the events ask about the player, and
/// the fan-out to the providers.
class AnalyticsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<AnalyticsChallengeSerialNumberChangedSignal, AnalyticsLevelProgressSignal,
                           AnalyticsSetTeamInfoSignal, AnalyticsSetUserInfoSignal, AnalyticsMessageCountIncreaseSignal,
                           AppsFlyerConversionDataReceived, AppsFlyerConversionDataUpdated, RemoteMessageReceived,
                           FirebaseInitializedSignal, AdWatchedCountUpdated, LowOnCoinsSignal, MedalUpdatedSignal>();
        container.Bind<AnalyticsGlobalContext>();
        // TODO: bind the Firebase, AppsFlyer and Facebook providers as IGameAnalytics, in this order, with
        // the store's public key for AppsFlyer, once they are built.
        container.Bind<AmplitudeAnalyticsSystem>().OnlyAs<IGameAnalytics, IAmplitudeAnalyticsSystem>();
        container.Bind<GameAnalyticsGroup>().OnlyAs<IGameAnalyticsGroup>();
        container.Bind<AnalyticsUserProperties>();
        // TODO: bind the user-property keeper, the retention, quit, session-begin and low-coins handlers with their
        // thresholds, the attribution start-up with its keys and the Adjust wrapper and provider,
        // once they are built.
        container.Bind<AmplitudeCrashHandler>();
    }
};

const ComponentType<AnalyticsInstaller> analyticsInstallerType;

}  // namespace Game
