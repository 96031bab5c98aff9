/*
 * Holds the events in a map sorted by time and then id, with a second map that leads from an id to
 * that sort key. `Enqueue` adds an event and saves it through the state manager, and `TryDequeue`
 * marks a batch as in flight. Each event in the batch then ends in `ReturnToQueue`, which frees it
 * for another attempt, or in `Discard`, which deletes it.
 */
#include "services/analytics/package/event_queue.h"

#include <cmath>

#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics_settings.h"

namespace Tvn {

using Engine::Format;

EventQueue::EventQueue(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager)
    : _settings(settings), _stateManager(stateManager) {}

void EventQueue::Enqueue(const std::string& eventName, const Engine::Guid& sessionId,
                         const std::optional<Engine::Guid>& userId, TextMap userProperties, TextMap eventProperties) {
    _settings.Log().Guard([&] {
        // Times strictly rise even when the clock stands still or steps back: if the last event
        // had tick 100 and the clock still reads 100, this one gets 101.
        const Engine::DateTime now = std::max(Engine::Time::UtcNow(), _lastEventTime + Engine::TimeSpan::FromTicks(1));
        _lastEventTime = now;
        AnalyticsEventState event{.Id = NewAnalyticsGuid(),
                                  .EventName = eventName,
                                  .SessionId = sessionId,
                                  .UserId = userId,
                                  .EventTime = now,
                                  .UserProperties = std::move(userProperties),
                                  .EventProperties = std::move(eventProperties),
                                  .RetryCount = 0,
                                  .LastRequestTime = now};
        // The id is copied first because `event` is moved from on the next line; the save then
        // reads the state from the queue's own entry.
        const Engine::Guid id = event.Id;
        Insert(std::move(event));
        _stateManager.SaveEvent(id, Find(id)->State);
    });
}

void EventQueue::Restore(AnalyticsEventState event) {
    // An event may already be queued when its file is read, and the live entry must win, since it
    // may be in flight.
    if (!_keys.contains(event.Id)) {
        Insert(std::move(event));
    }
}

void EventQueue::Insert(AnalyticsEventState event) {
    // The key is copied out before the event is moved. Both maps must change together, as `Find`
    // uses `at`, which throws when an id's key has no entry. For the same reason an event's time
    // and id must not change once it is in here.
    const Key key{event.EventTime, event.Id};
    _keys[event.Id] = key;
    _events[key] = {.State = std::move(event)};
}

EventQueue::EventUseState* EventQueue::Find(const Engine::Guid& id) {
    const auto key = _keys.find(id);
    return key == _keys.end() ? nullptr : &_events.at(key->second);
}

bool EventQueue::IsReady(const Engine::Guid& id, const EventUseState& entry, const Engine::DateTime& time) const {
    const auto retries = _currentSessionRetryCounts.find(id);
    const int n = retries == _currentSessionRetryCounts.end() ? 0 : retries->second;
    if (n == 0) {
        return entry.State.LastRequestTime <= time;
    }
    // The wait grows by a factor of e with each failure in this run. With a base of 10 seconds it
    // is about 27 seconds after the first failure, 74 after the second and 201 after the third,
    // counted from `LastRequestTime`.
    const double delaySeconds = std::exp(n) * _settings.BaseRetryDelay.TotalSeconds();
    return entry.State.LastRequestTime + Engine::TimeSpan::FromSeconds(delaySeconds) <= time;
}

std::vector<const AnalyticsEventState*> EventQueue::TryDequeue(const Engine::DateTime& readyForTime, int maxCount) {
    std::vector<const AnalyticsEventState*> batch;
    _settings.Log().Guard([&] {
        for (auto& [key, entry] : _events) {
            if (static_cast<int>(batch.size()) >= maxCount) {
                break;
            }
            // An event that is in flight or still waiting out its delay is passed over, not waited
            // for, so a younger event can leave before an older one that has failed.
            if (!entry.IsUsed && IsReady(key.second, entry, readyForTime)) {
                entry.IsUsed = true;
                batch.push_back(&entry.State);
            }
        }
    });
    return batch;
}

int EventQueue::GetUnusedCount(const Engine::DateTime& readyForTime) const {
    int count = 0;
    for (const auto& [key, entry] : _events) {
        // The same test as in `TryDequeue`, but without marking anything; the two must agree, or
        // the scheduler would decide on a wrong count.
        count += !entry.IsUsed && IsReady(key.second, entry, readyForTime) ? 1 : 0;
    }
    return count;
}

AnalyticsEventState* EventQueue::Lookup(const Engine::Guid& id) {
    EventUseState* entry = Find(id);
    return entry ? &entry->State : nullptr;
}

void EventQueue::ReturnToQueue(const Engine::Guid& id) {
    _settings.Log().Write(AnalyticsLogType::Log, "EventQueue.ReturnToQueue: " + id.ToString());
    _settings.Log().Guard([&] {
        if (EventUseState* entry = Find(id)) {
            entry->IsUsed = false;
            // Saving here is what puts the new `RetryCount` and `LastRequestTime`, changed through
            // `Lookup`, into the file.
            _stateManager.SaveEvent(id, entry->State);
        }
    });
}

void EventQueue::Discard(const Engine::Guid& id) {
    _settings.Log().Write(AnalyticsLogType::Log, "EventQueue.Discard: " + id.ToString());
    _settings.Log().Guard([&] {
        // Done even when the id is not in the queue, so that a file without an entry goes too.
        _stateManager.DeleteEvent(id);
        if (const auto key = _keys.find(id); key != _keys.end()) {
            _events.erase(key->second);
            _keys.erase(key);
        }
        _currentSessionRetryCounts.erase(id);
    });
}

void EventQueue::AdvanceCurrentSessionRetryCount(const Engine::Guid& id) {
    // A missing id starts at 0, so the first failure gives 1. This count sets only the delay; the
    // saved `RetryCount` decides when to give up.
    const int count = ++_currentSessionRetryCounts[id];
    _settings.Log().Write(AnalyticsLogType::Log,
                          Format("EventQueue.AdvanceCurrentSessionRetryCount: update current session retry count to "
                                 "{0} for {1}",
                                 count, id.ToString()));
}

}  // namespace Tvn
