#pragma once

#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "services/analytics/package/event_logger.h"

namespace Engine {
struct HttpResponse;
}

namespace Tvn {

class AnalyticsStateManager;
class UserIdTracker;
struct CustomAnalyticsSettings;

/// Posts each batch to the maker's event receiver, and reads from its answer which events it took and which user id
/// it gave this run's session.
class RemoteEventLogger final : public IEventLogger {
public:
    static constexpr const char* BatchPath = "/EventReceiver/batch";

    RemoteEventLogger(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager,
                      UserIdTracker& userIdTracker);

    void LogEvents(std::span<const AnalyticsEventState* const> events, Engine::Owner& host,
                   EventSentCallback onEventSent) override;

    /// The batch's body as it is posted; empty when it could not be made.
    std::string CreateBody(std::span<const AnalyticsEventState* const> events) const;

private:
    Engine::Routine LogEventRoutine(std::string body, std::vector<Engine::Guid> ids, EventSentCallback onEventSent);
    void HandleRequestResult(const Engine::HttpResponse& response, const std::vector<Engine::Guid>& ids,
                             const EventSentCallback& onEventSent);
    void HandleLogResponse(const std::string& text, int64_t code, const std::vector<Engine::Guid>& ids,
                           const EventSentCallback& onEventSent);
    void Report(const EventSentCallback& onEventSent, const Engine::Guid& id, EventStatus status) const;
    /// Without the key, and without a purchase's receipt and signature.
    std::string ForLog(const std::string& body) const;

    const CustomAnalyticsSettings& _settings;
    AnalyticsStateManager& _stateManager;
    UserIdTracker& _userIdTracker;
};

}  // namespace Tvn
