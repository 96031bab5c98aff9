/*
 * Gives upload outcomes a readable form for the log, and supplies the logger that answers for
 * events without making a request.
 */
#include "services/analytics/package/event_logger.h"

#include "engine/data/format.h"

namespace Tvn {

namespace {

const char* StateName(EventStatusState state) {
    switch (state) {
        case EventStatusState::None:
            return "None";
        case EventStatusState::Success:
            return "Success";
        case EventStatusState::ValidationFailed:
            return "ValidationFailed";
        case EventStatusState::ServerFailed:
            return "ServerFailed";
        case EventStatusState::ConnectionFailed:
            return "ConnectionFailed";
        case EventStatusState::UnknownFailed:
            return "UnknownFailed";
    }
    // Reached only by a value outside the enumeration, since every named state returns above.
    return "Unknown";
}

}  // namespace

std::string EventStatus::ToString() const {
    return Engine::Format("{0} ({1})", StateName(State), ResponseCode);
}

void EmptyEventLogger::LogEvents(std::span<const AnalyticsEventState* const> events, Engine::Owner& /*host*/,
                                 EventSentCallback onEventSent) {
    for (const AnalyticsEventState* event : events) {
        // The callback runs before `LogEvents` returns, not later. The code -1 says that there was
        // no HTTP answer.
        onEventSent(event->Id, {.State = EventStatusState::Success, .ResponseCode = -1});
    }
}

}  // namespace Tvn
