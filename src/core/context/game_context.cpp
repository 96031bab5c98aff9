/*
 * Gives the game its shared context in two subsystems: one for the version, logger, enum settings
 * and device storage behind the static accessors, and one for the context instance. The instance
 * ties the host object to a web request manager and builds the analytics on the first call that
 * asks for them. The helpers in between translate the build settings and the game's callbacks into
 * what the analytics package expects.
 */
#include "core/context/game_context.h"

#include "core/context/composite_extended_logger.h"
#include "core/context/configs.h"
#include "core/context/host_context.h"
#include "core/context/log_initializer.h"
#include "core/enums/enum_settings.h"
#include "core/logging/log.h"
#include "core/platform/platform_detector.h"
#include "core/storage/preferences_storage.h"
#include "engine/data/enum.h"
#include "engine/device/device.h"
#include "engine/runtime/runtime.h"
#include "services/analytics/package/amplitude_wrapper.h"
#include "services/analytics/package/analytics_facade.h"
#include "services/analytics/package/custom_analytics.h"
#include "services/analytics/package/http_amplitude_sdk.h"

namespace Game {

const Tvn::ProjectContextRegistration<GameContext> gameContextRegistration;

namespace {

Tvn::EnumSettings CreateEnumSettings() {
    Tvn::EnumSettings settings;
    settings.ShortcutsPath = "Assets/Game/Utils/Enums/Shortcuts/";
    return settings;
}

/// In this order, before the first use of any of them.
struct GameContextStatics final : Subsystem {
    // Taken from Configs when the subsystem is built, so a settings override that changes the
    // version must come earlier. It is empty when the text cannot be parsed.
    std::optional<Tvn::VersionInfo> Version = Tvn::VersionInfo::FromString(Configs::Get().Version.Version);
    Tvn::CompositeExtendedLogger Logger;
    Tvn::EnumSettings EnumSettings = CreateEnumSettings();
    Tvn::PreferencesStorage DeviceStorage;
};

GameContextStatics& Statics() {
    return Runtime::Get<GameContextStatics>();
}

}  // namespace

// Apart from the statics, so that the logger, version and storage can be reached without going
// through a context instance.
struct GameContextHolder final : Subsystem {
    GameContext Instance;
};

// The request manager is built from the dereferenced host pointer, so _hostContext must stay
// declared before _requestManager in the class.
GameContext::GameContext()
    : _hostContext(&HostContext::Instance()),
      _requestManager(*_hostContext, LogInitializer::LogCallback(LogTag::Web), LogInitializer::LogExceptionCallback()) {
}

GameContext::~GameContext() = default;

// Analytics

namespace {

// The package is the core library's, so it logs under the library's tag, not the game's.
Tvn::AnalyticsLogCallback AnalyticsLogCallback() {
    // The cast carries only the number over, so the package's log types must keep the same values
    // as LogType.
    return [log = LogInitializer::LogCallback(LogTag::Analytics)](
               Tvn::AnalyticsLogType type, std::string_view message) { log(static_cast<LogType>(type), message); };
}

// The four numbers, also where the build's version text gives fewer.
std::string ClientVersion() {
    const std::optional<Tvn::VersionInfo>& version = GameContext::Version();
    // Text that does not parse as a version is sent as it stands, so the analytics still get
    // something to tell builds apart.
    return version ? version->ClientVerString() : Configs::Get().Version.Version;
}

/// Through the context's web request manager, which outlives the analytics.
Tvn::AmplitudeSettings::JsonPost PostThrough(Tvn::WebRequestManager& requestManager) {
    return [&requestManager](const std::string& url, std::string json,
                             std::function<void(const Tvn::JsonPostAnswer&)> onAnswer) {
        requestManager.Post(
            url,
            [onAnswer = std::move(onAnswer)](const Tvn::WebResponse& response) {
                // Success is passed on and not judged here, so the sender decides what a failed
                // post means. onAnswer must hold a function, as calling an empty one throws.
                onAnswer({response.IsSuccess(), response.StatusCode(), response.DataAsText()});
            },
            [json = std::move(json)](Tvn::WebRequestSettings settings) { return settings.SetJsonBody(json); });
    };
}

Tvn::AmplitudeSettings CreateAmplitudeSettings(Tvn::WebRequestManager& requestManager,
                                               const std::function<bool()>& isFirstTier,
                                               const std::function<bool()>& isTargetCountry) {
    const Configs& configs = Configs::Get();
    // The store checks are lambdas that read Configs when they are asked, and the version and
    // device id are likewise given as functions, not as values.
    Tvn::AmplitudeSettings settings(
        configs.AmplitudeApiKey, configs.AmplitudeHttpApiUrl, &Tvn::AnalyticsUtils::GetCurrentLocaleCode, isFirstTier,
        AnalyticsLogCallback(), {}, &Tvn::PlatformDetector::IsMobileRuntimePlatform,
        [] { return Configs::Get().IsGoogle; }, [] { return Configs::Get().IsAppStore; }, &ClientVersion,
        &GameContext::GetDeviceId, true, isTargetCountry);
    // The desktop sender then sends no user id, and the device's id stands for the player.
    settings.UserIdPropertyKey = std::nullopt;
    // The lambda inside holds the manager by reference, so these settings must not be used after
    // the manager is gone.
    settings.RequestManager = PostThrough(requestManager);
    // The SDK is built from these settings, so the user id key and the post function have to be
    // set before this line.
    settings.MobileSdk = std::make_shared<Tvn::HttpAmplitudeSdk>(settings);
    return settings;
}

Tvn::CustomAnalyticsSettings CreateCustomAnalyticsSettings(HostContext& host) {
    const Configs& configs = Configs::Get();
    const std::set<std::string> noMoreEvents;
    Tvn::CustomAnalyticsSettings settings{&host.Object(),
                                          std::string(Tvn::StoreDetector::CurrentStore),
                                          configs.CustomAnalyticsEndpoint,
                                          configs.CustomAnalyticsAppId,
                                          configs.CustomAnalyticsApiKey,
                                          ClientVersion(),
                                          [] { return true; },
                                          AnalyticsLogCallback(),
                                          {},
                                          LogInitializer::LogExceptionCallback(),
                                          true,
                                          false,
                                          &noMoreEvents,
                                          true};
    settings.IsEditor = configs.IsEditor;
    // Reads the stored switch each time it is asked, so changing it in the editor needs no rebuilt
    // analytics.
    settings.IsEditorUploadAllowed = [] {
        return GameContext::DeviceStorage().GetBool(Tvn::CustomAnalytics::ServerUsageKey);
    };
    return settings;
}

}  // namespace

// Built on the first call and kept for the life of the context. The settings get lambdas that hold
// this, so the context must stay at its address while the analytics exist.
Tvn::AnalyticsFacade& GameContext::Analytics() {
    if (!_analytics) {
        // Asked through the context, so that the provider made later still answers.
        const auto isFirstTier = [this] { return _isFirstTier && _isFirstTier(); };
        // Until a provider is set the empty function tests false, so the answer is no and nothing
        // is called.
        const auto isTargetCountry = [this] { return _isTargetCountry && _isTargetCountry(); };
        _analytics = std::make_unique<Tvn::AnalyticsFacade>(
            CreateAmplitudeSettings(_requestManager, isFirstTier, isTargetCountry),
            CreateCustomAnalyticsSettings(*_hostContext));
    }
    return *_analytics;
}

// May be called before or after the analytics are built, and again later, as the members are read
// at each question. Passing an empty function turns that answer back to no.
void GameContext::SetAnalyticsQuestions(std::function<bool()> isFirstTier, std::function<bool()> isTargetCountry) {
    _isFirstTier = std::move(isFirstTier);
    _isTargetCountry = std::move(isTargetCountry);
}

const std::optional<Tvn::VersionInfo>& GameContext::Version() {
    return Statics().Version;
}

// The table is made from the enum itself, so the tag names come from GameLogTag and are not listed
// a second time here.
const EnumTable* GameContext::LogTags() {
    return &EnumTableOf<GameLogTag::Value>();
}

Tvn::CompositeExtendedLogger& GameContext::Logger() {
    return Statics().Logger;
}

const Tvn::EnumSettings& GameContext::EnumSettings() {
    return Statics().EnumSettings;
}

Tvn::IDeviceStorage& GameContext::DeviceStorage() {
    return Statics().DeviceStorage;
}

// Static, so that the analytics settings can take it as a plain function pointer without a
// context.
std::string GameContext::GetDeviceId() {
    return Device::GetId();
}

// Callers share the instance that the runtime holds, so a reference to it must not outlive the
// runtime's subsystems.
GameContext& GameContext::Get() {
    return Runtime::Get<GameContextHolder>().Instance;
}

}  // namespace Game
