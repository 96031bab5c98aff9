#pragma once

#include <deque>
#include <optional>

#include "services/analytics/package/event_logger.h"

namespace Engine {
class Owner;
}

namespace Tvn {

class AnalyticsStateManager;
class EventQueue;
struct CustomAnalyticsSettings;

/// Decides every frame whether a batch leaves, and acts on each event's outcome: deleted when sent, tried again later
/// with a growing delay, or given up after as many attempts as its kind of failure allows.
class EventScheduler {
public:
    enum class ReturnToQueueResult { NoStateFound = 0, MaxRetryCountReached = 1, Return = 2 };

    EventScheduler(const CustomAnalyticsSettings& settings, Engine::Owner& host, AnalyticsStateManager& stateManager,
                   EventQueue& queue, IEventLogger& logger);

    void Update();
    void OnEventSent(const Engine::Guid& id, const EventStatus& status);

private:
    /// One stored event a frame, so that a large backlog does not stall one.
    bool TryPreloadEvents();
    ReturnToQueueResult ReturnToQueueOrDiscard(const Engine::Guid& id, int maximum);
    template <class Failure>
    /// `format` takes the id, the result's name and the maximum.
    void OnFailed(const Engine::Guid& id, int maximum, const char* format);

    const CustomAnalyticsSettings& _settings;
    Engine::Owner& _host;
    AnalyticsStateManager& _stateManager;
    EventQueue& _queue;
    IEventLogger& _logger;
    bool _isPreloaded = false;
    std::optional<std::deque<Engine::Guid>> _toPreload;
};

}  // namespace Tvn
