#pragma once

#include <map>
#include <optional>
#include <vector>

#include "services/analytics/package/analytics_state.h"

namespace Tvn {

class AnalyticsStateManager;
struct CustomAnalyticsSettings;

/// The pipeline's events waiting for upload or in flight, each mirrored by its file.
class EventQueue {
public:
    struct EventUseState {
        AnalyticsEventState State;
        /// Part of a batch whose outcome has not come yet.
        bool IsUsed = false;
    };

    EventQueue(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager);

    void Enqueue(const std::string& eventName, const Engine::Guid& sessionId, const std::optional<Engine::Guid>& userId,
                 TextMap userProperties, TextMap eventProperties);
    /// A stored event from an earlier run, waiting again.
    void Restore(AnalyticsEventState event);

    /// Marks what it returns as in flight. The pointers stay valid until each event is discarded.
    std::vector<const AnalyticsEventState*> TryDequeue(const Engine::DateTime& readyForTime, int maxCount);
    int GetUnusedCount(const Engine::DateTime& readyForTime) const;
    AnalyticsEventState* Lookup(const Engine::Guid& id);
    void ReturnToQueue(const Engine::Guid& id);
    void Discard(const Engine::Guid& id);
    void AdvanceCurrentSessionRetryCount(const Engine::Guid& id);

    /// Waiting and in flight.
    int TotalSize() const { return static_cast<int>(_events.size()); }

private:
    bool IsReady(const Engine::Guid& id, const EventUseState& entry, const Engine::DateTime& time) const;

    const CustomAnalyticsSettings& _settings;
    AnalyticsStateManager& _stateManager;
    /// Oldest first, so that batches leave in the order in which the events happened.
    using Key = std::pair<Engine::DateTime, Engine::Guid>;

    void Insert(AnalyticsEventState event);
    EventUseState* Find(const Engine::Guid& id);

    std::map<Key, EventUseState> _events;
    /// Events of one frame share a clock reading; each is made a tick later than the one before, so that their
    /// files still tell their order after a restart.
    Engine::DateTime _lastEventTime;
    std::map<Engine::Guid, Key> _keys;
    /// Failures of this run only: they set the delay before the next attempt, so a restart tries every event at once.
    std::map<Engine::Guid, int> _currentSessionRetryCounts;
};

}  // namespace Tvn
