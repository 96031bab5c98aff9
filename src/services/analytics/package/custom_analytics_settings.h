#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/data/time_span.h"
#include "engine/device/device.h"
#include "services/analytics/package/analytics_log.h"

namespace Engine {
class SceneObject;
}

namespace Tvn {

/// What the maker's own event pipeline needs of its host. One instance is shared, read-only, by every part of it.
struct CustomAnalyticsSettings {
    using Predicate = std::function<bool()>;
    using ReachabilityCallback = std::function<Engine::Reachability()>;

    struct Defaults {
        /// The level events always pass, even when the host names no others.
        static const std::set<std::string> CommonWhiteListedEvents;
        /// The engine's current reachability.
        static Engine::Reachability InternetReachabilityCallback();
    };

    /// `whiteListedEvents` adds to the common ones; an empty `internetReachabilityCallback` asks the engine.
    CustomAnalyticsSettings(Engine::SceneObject* context, std::string store, std::string endpoint, std::string appId,
                            std::string apiKey, std::string appVersion, Predicate isEnabled,
                            AnalyticsLogCallback logCallback, AnalyticsLogFormatCallback logFormatCallback,
                            AnalyticsLogExceptionCallback logExceptionCallback, bool sendCustomUserIdToAmplitude,
                            bool useObsoleteIpResolver, const std::set<std::string>* whiteListedEvents,
                            bool whiteListAllEvents, ReachabilityCallback internetReachabilityCallback = {});

    /// Hosts the per-frame trigger and the routines of the uploads.
    Engine::SceneObject* Context;
    std::string Store;
    /// Without a trailing slash; batches go to `Endpoint` + "/EventReceiver/batch".
    std::string Endpoint;
    std::string AppId;
    /// Sent with every batch and never logged.
    std::string ApiKey;
    std::string AppVersion;
    /// Asked before every call and every flush.
    Predicate IsEnabled;
    bool SendCustomUserIdToAmplitude;
    bool UseObsoleteIpResolver;
    AnalyticsLogCallback LogCallback;
    AnalyticsLogFormatCallback LogFormatCallback;
    AnalyticsLogExceptionCallback LogExceptionCallback;
    std::set<std::string> WhiteListedEvents;
    bool WhiteListAllEvents;
    ReachabilityCallback InternetReachabilityCallback;

    int32_t MaxBatchSize = 30;
    int32_t QueueSizeHardLimit = 2000;
    int32_t HardLimitTrimSize = 50;
    Engine::TimeSpan DefaultFlushInterval = Engine::TimeSpan::FromSeconds(30);
    int32_t ConnectionErrorRetryCount = 10;
    int32_t ServerErrorRetryCount = 5;
    int32_t ValidationRetryCount = 2;
    Engine::TimeSpan BaseRetryDelay = Engine::TimeSpan::FromSeconds(2);
    /// The per-application writable folder that holds "Analytics"; empty for the engine's data folder of this run.
    std::filesystem::path PersistentDataPath;
    /// Where the public address is asked for, as plain text.
    std::string IpServiceUrl;
    /// A run inside the editor uploads only while the host allows it; player builds always upload.
    bool IsEditor = false;
    Predicate IsEditorUploadAllowed;

    AnalyticsLog Log() const { return {LogCallback, LogFormatCallback, LogExceptionCallback}; }
    std::filesystem::path GetPersistentDataPath() const;
};

}  // namespace Tvn
