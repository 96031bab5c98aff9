/*
 * Fills in the host's configuration for the pipeline, supplying the common events, a reachability
 * source and a data folder where the host gives none.
 */
#include "services/analytics/package/custom_analytics_settings.h"

#include "engine/storage/data_directory.h"

namespace Tvn {

// LogEvent compares names exactly, so a changed spelling here drops that event unless the host
// lists it. The set is filled during static initialization; settings built by a static object in
// another source file could copy it too early.
const std::set<std::string> CustomAnalyticsSettings::Defaults::CommonWhiteListedEvents = {"level_start", "level_won",
                                                                                          "level_losed", "level_quit"};

Engine::Reachability CustomAnalyticsSettings::Defaults::InternetReachabilityCallback() {
    return Engine::Device::GetReachability();
}

// Only the reachability callback gets a fallback. IsEnabled is called without a check, so it must
// not be empty.
CustomAnalyticsSettings::CustomAnalyticsSettings(
    Engine::SceneObject* context, std::string store, std::string endpoint, std::string appId, std::string apiKey,
    std::string appVersion, Predicate isEnabled, AnalyticsLogCallback logCallback,
    AnalyticsLogFormatCallback logFormatCallback, AnalyticsLogExceptionCallback logExceptionCallback,
    bool sendCustomUserIdToAmplitude, bool useObsoleteIpResolver, const std::set<std::string>* whiteListedEvents,
    bool whiteListAllEvents, ReachabilityCallback internetReachabilityCallback)
    : Context(context),
      Store(std::move(store)),
      Endpoint(std::move(endpoint)),
      AppId(std::move(appId)),
      ApiKey(std::move(apiKey)),
      AppVersion(std::move(appVersion)),
      IsEnabled(std::move(isEnabled)),
      SendCustomUserIdToAmplitude(sendCustomUserIdToAmplitude),
      UseObsoleteIpResolver(useObsoleteIpResolver),
      LogCallback(std::move(logCallback)),
      LogFormatCallback(std::move(logFormatCallback)),
      LogExceptionCallback(std::move(logExceptionCallback)),
      WhiteListedEvents(Defaults::CommonWhiteListedEvents),
      WhiteListAllEvents(whiteListAllEvents),
      InternetReachabilityCallback(internetReachabilityCallback ? std::move(internetReachabilityCallback)
                                                                : &Defaults::InternetReachabilityCallback) {
    // Null adds nothing, and names already in the common set are merged, not doubled.
    if (whiteListedEvents) {
        WhiteListedEvents.insert(whiteListedEvents->begin(), whiteListedEvents->end());
    }
}

std::filesystem::path CustomAnalyticsSettings::GetPersistentDataPath() const {
    // Worked out at each call. Set PersistentDataPath before building the pipeline, whose state
    // manager loads its file at once.
    return PersistentDataPath.empty() ? Engine::DataDirectory::Open() : PersistentDataPath;
}

}  // namespace Tvn
