#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/data/guid.h"
#include "services/analytics/package/analytics_state.h"

namespace Engine {
class Owner;
}

namespace Tvn {

enum class EventStatusState {
    None = 0,
    Success = 1,
    ValidationFailed = 2,
    ServerFailed = 3,
    ConnectionFailed = 4,
    UnknownFailed = 5
};

/// The outcome of one event's upload.
struct EventStatus {
    EventStatusState State = EventStatusState::None;
    /// The HTTP status; -1 when there was none.
    int64_t ResponseCode = -1;

    std::string ToString() const;
};

using EventSentCallback = std::function<void(const Engine::Guid& id, const EventStatus& status)>;

/// Sends a batch of queued events and reports the outcome of each, later, on the main thread.
class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    /// The events stay alive in the queue while they are in flight. `host` carries the routine of the upload.
    virtual void LogEvents(std::span<const AnalyticsEventState* const> events, Engine::Owner& host,
                           EventSentCallback onEventSent) = 0;
};

/// Where uploading is off: every event counts as sent, so it is deleted without leaving the device.
class EmptyEventLogger final : public IEventLogger {
public:
    void LogEvents(std::span<const AnalyticsEventState* const> events, Engine::Owner& host,
                   EventSentCallback onEventSent) override;
};

}  // namespace Tvn
