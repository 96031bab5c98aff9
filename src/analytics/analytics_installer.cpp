#include "analytics/analytics_global_context.h"
#include "analytics/analytics_signals.h"
#include "analytics/analytics_user_properties.h"
#include "analytics/game_analytics_group.h"
#include "analytics/providers/adjust/adjust_analytics_system.h"
#include "analytics/providers/adjust/adjust_wrapper.h"
#include "analytics/providers/amplitude/amplitude_analytics_system.h"
#include "analytics/providers/amplitude/amplitude_crash_handler.h"
#include "analytics/providers/appsflyer/apps_flyer_analytics_system.h"
#include "analytics/providers/appsflyer/apps_flyer_initializer.h"
#include "analytics/providers/appsflyer/apps_flyer_tracker_callbacks.h"
#include "analytics/providers/facebook/facebook_analytics_system.h"
#include "analytics/providers/firebase/firebase_analytics_system.h"
#include "core/context/configs.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "engine/runtime/runtime.h"
#include "services/analytics/adjust/collector_adjust_sdk.h"
#include "services/analytics/appsflyer/collector_apps_flyer_sdk.h"
#include "services/analytics/crash/collector_crash_reporter.h"
#include "services/analytics/facebook/collector_facebook_app_events.h"
#include "services/analytics/firebase/collector_firebase_sdk.h"
#include "services/analytics/outbox/provider_outbox.h"

namespace Game {

/// The analytics of the whole run: its signals, the context that answers what the events ask about the player, and
/// the fan-out to the providers.
class AnalyticsInstaller final : public Installer {
public:
    /// The file of the services' outbox in the data folder.
    static constexpr std::string_view OutboxFile = "provider_outbox.db";

    std::string AndroidPackageName = "com.brassvale.game";
    std::string AppleId;
    std::string UWPAppID = "9NBRASSVALE0";
    /// The attribution service's key of the app; its value lives in the installer's settings.
    std::string AppsFlyerDevKey;
    /// The store's public key of the app, sent with every purchase report.
    std::string GooglePlayPublicKey;
    bool IsDevMode = false;
    /// The attribution account's app token; its value lives in the installer's settings.
    std::string AdjustToken;
    /// Where the attribution, app-event and crash-report services take what the game sends them.
    std::string CollectorUrl = "http://brassvale.local/collect";

    void Describe(Fields& fields) override {
        fields("AndroidPackageName", AndroidPackageName);
        fields("AppleId", AppleId);
        fields("UWPAppID", UWPAppID);
        fields("AppsFlyerDevKey", AppsFlyerDevKey);
        fields("GooglePlayPublicKey", GooglePlayPublicKey);
        fields("IsDevMode", IsDevMode);
        fields("AdjustToken", AdjustToken);
        fields("CollectorUrl", CollectorUrl);
    }

    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<AnalyticsChallengeSerialNumberChangedSignal, AnalyticsLevelProgressSignal,
                           AnalyticsSetTeamInfoSignal, AnalyticsSetUserInfoSignal, AnalyticsMessageCountIncreaseSignal,
                           AppsFlyerConversionDataReceived, AppsFlyerConversionDataUpdated, RemoteMessageReceived,
                           FirebaseInitializedSignal, AdWatchedCountUpdated, LowOnCoinsSignal, MedalUpdatedSignal>();
        container.Bind<AnalyticsGlobalContext>();
        BindProviderServices(container);
        container.Bind<FirebaseAnalyticsSystem>().OnlyAs<IGameAnalytics>();
        container.Bind<AppsFlyerAnalyticsSystem>(GooglePlayPublicKey)
            .OnlyAs<IGameAnalytics, IAppsFlyerAnalyticsSystem>();
        container.Bind<FacebookAnalyticsSystem>().OnlyAs<IGameAnalytics>();
        container.Bind<AmplitudeAnalyticsSystem>().OnlyAs<IGameAnalytics, IAmplitudeAnalyticsSystem>();
        container.Bind<GameAnalyticsGroup>().OnlyAs<IGameAnalyticsGroup>();
        container.Bind<AnalyticsUserProperties>();
        container.Bind<AmplitudeCrashHandler>();
        // The user-property keeper and the session, retention, quit and low-coins handlers have installers of their
        // own, as they read services that are bound after these.
        container.BindValue(AndroidPackageName).WithId("AndroidPackageName");
        container.BindValue(AppleId).WithId("AppleId");
        container.BindValue(UWPAppID).WithId("UWPAppID");
        container.BindValue(AppsFlyerDevKey).WithId("DevKey");
        container.BindNewObject<AppsFlyerTrackerCallbacks>("AppsFlyerTrackerCallbacks");
        container.Bind<AppsFlyerInitializer>();
        container.BindValue(AdjustSettings{.AdjustToken = AdjustToken, .IsDevMode = IsDevMode});
        container.Bind<AdjustWrapper>();
        container.Bind<AdjustAnalyticsSystem>().OnlyAs<IGameAnalytics>();
    }

private:
    /// The services' kits, which send through one outbox on the device to the game's server.
    void BindProviderServices(DiContainer& container) const {
        const std::string deviceId = Engine::Device::GetId();
        const auto outbox = std::make_shared<Services::ProviderOutbox>(
            Services::ProviderOutbox::Settings{.File = Engine::Runtime::Options().DataDirectory / OutboxFile,
                                               .CollectorUrl = CollectorUrl,
                                               .DeviceId = deviceId});
        container.Bind<Services::CollectorAppsFlyerSdk>(outbox, CollectorUrl, deviceId).As<Services::IAppsFlyerSdk>();
        container.Bind<Services::CollectorFirebaseSdk>(outbox).As<Services::IFirebaseSdk>();
        container.Bind<Services::CollectorFacebookAppEvents>(outbox).As<Services::IFacebookAppEvents>();
        container.Bind<Services::CollectorAdjustSdk>(outbox).As<Services::IAdjustSdk>();
        container.Bind<Services::CollectorCrashReporter>(Configs::Get().CrashReportsUrl).As<Services::ICrashReporter>();
    }
};

const ComponentType<AnalyticsInstaller> analyticsInstallerType;

}  // namespace Game
