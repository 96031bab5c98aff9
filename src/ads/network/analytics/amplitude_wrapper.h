#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/async/routine.h"
#include "engine/data/json.h"
#include "engine/data/ordered_map.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;
class AmplitudeFilter;
class UserDetector;

/// Completes a logged event: true once posted, filtered or queued; false when the post failed.
using EventCompletedCallback = std::function<void(bool success)>;

/// Enriches the network's analytics events, queues those waiting for the country, and posts them to the
/// product-analytics service, one event a request.
class AmplitudeWrapper {
public:
    static constexpr float ScheduledEventsCheckInterval = 15;
    /// The product-analytics endpoint: a deployment setting whose path is "/2/httpapi".
    static std::string Url();

    AmplitudeWrapper(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                     AdNetworkHelper& helper, const UserDetector& userDetector, const AmplitudeFilter& filter);

    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& eventName, const Engine::Json& parameters,
                  EventCompletedCallback onCompleted = {});

    /// Posts, keeps or drops the queued events, as the filter says.
    void ForceCheckScheduledEvents();

    /// The body with the API key's value hidden, for the log.
    static std::string MaskApiKey(const std::string& body);

private:
    std::int64_t SessionId();
    std::string BuildBody(const std::string& eventName, const Engine::Json& parameters);
    void Post(std::string body, EventCompletedCallback onCompleted);
    Engine::Routine PostRoutine(std::string body, EventCompletedCallback onCompleted);
    void Update();

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    const UserDetector& _userDetector;
    const AmplitudeFilter& _filter;
    Engine::OrderedMap<std::string, std::string> _userProperties;
    std::deque<std::string> _scheduledBodies;
    std::int64_t _sessionId = 0;
    float _queueCheckTimer = 0;
};

}  // namespace Torvane
