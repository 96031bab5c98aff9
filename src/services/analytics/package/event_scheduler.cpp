/*
 * Moves stored and new events from the queue to the logger and deals with the answers. `Update`
 * first restores the events of earlier runs, one per call, and sends nothing until that is done.
 * After that it hands over a batch when enough events are ready or enough time has passed. The
 * logger reports each event to `OnEventSent`, which either discards it or counts a failure and
 * returns it to the queue, where it waits for a later `Update`.
 */
#include "services/analytics/package/event_scheduler.h"

#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "services/analytics/package/analytics_exceptions.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics_settings.h"
#include "services/analytics/package/event_queue.h"

namespace Tvn {

using Engine::Format;

namespace {

const char* ResultName(EventScheduler::ReturnToQueueResult result) {
    switch (result) {
        case EventScheduler::ReturnToQueueResult::NoStateFound:
            return "NoStateFound";
        case EventScheduler::ReturnToQueueResult::MaxRetryCountReached:
            return "MaxRetryCountReached";
        case EventScheduler::ReturnToQueueResult::Return:
            return "Return";
    }
    return "Unknown";
}

constexpr const char* ServerFailureText =
    "EventScheduler.OnEventSent: event {0} server / unknown error happens, discard it ({1}, {2} max retries)";

}  // namespace

EventScheduler::EventScheduler(const CustomAnalyticsSettings& settings, Engine::Owner& host,
                               AnalyticsStateManager& stateManager, EventQueue& queue, IEventLogger& logger)
    : _settings(settings), _host(host), _stateManager(stateManager), _queue(queue), _logger(logger) {}

void EventScheduler::Update() {
    if (!TryPreloadEvents()) {
        return;
    }
    // While offline or disabled, events simply stay queued; this does not count as a failed
    // attempt.
    if (_settings.InternetReachabilityCallback() == Engine::Reachability::NotReachable || !_settings.IsEnabled()) {
        return;
    }
    const Engine::DateTime now = Engine::Time::UtcNow();
    const int unused = _queue.GetUnusedCount(now);
    if (unused == 0) {
        return;
    }
    CustomAnalyticsRuntimeState& runtime = _stateManager.RuntimeState();
    // A small number of events waits for the interval, and more than one full batch does not. With
    // a batch size of 10 and an interval of 30 seconds, 4 or 10 ready events leave once more than
    // 30 seconds have passed since the last flush, while 11 leave at once.
    if (unused <= _settings.MaxBatchSize && now <= runtime.LastFlushTime + _settings.DefaultFlushInterval) {
        return;
    }
    const std::vector<const AnalyticsEventState*> batch = _queue.TryDequeue(now, _settings.MaxBatchSize);
    // The callback holds `this`, so the scheduler has to outlive the uploads it started.
    _logger.LogEvents(batch, _host,
                      [this](const Engine::Guid& id, const EventStatus& status) { OnEventSent(id, status); });
    // The interval runs from the hand-over and not from the answers, so a failed batch also pushes
    // the next small one back.
    runtime.LastFlushTime = now;
}

bool EventScheduler::TryPreloadEvents() {
    if (_isPreloaded) {
        return true;
    }
    const AnalyticsLog log = _settings.Log();
    // An empty optional means that the list has not been read yet, while an empty list means that
    // nothing is left to restore. That keeps the ids from being read again on each call.
    if (!_toPreload) {
        log.Write(AnalyticsLogType::Log, "EventScheduler.TryPreloadEvents: preload persisted event IDs");
        const std::vector<Engine::Guid> ids = _stateManager.GetPersistedEvents();
        _toPreload.emplace(ids.begin(), ids.end());
        log.Write(AnalyticsLogType::Log,
                  Format("EventScheduler.TryPreloadEvents: found {0} persisted event IDs", _toPreload->size()));
    }
    // The end is noticed one call after the last event: with 3 stored events, three calls return
    // false and the fourth returns true. With none stored, the first call already returns true.
    if (_toPreload->empty()) {
        log.Write(AnalyticsLogType::Log, "EventScheduler.TryPreloadEvents: preload persisted events finished");
        _isPreloaded = true;
        return true;
    }
    const Engine::Guid id = _toPreload->front();
    // Taken off the list before loading, so an event that cannot be loaded is skipped and does not
    // hold up the rest.
    _toPreload->pop_front();
    log.Write(AnalyticsLogType::Log, "EventScheduler.TryPreloadEvents: preload persisted event " + id.ToString());
    if (std::optional<AnalyticsEventState> event = _stateManager.LoadEvent(id)) {
        _queue.Restore(std::move(*event));
    }
    return false;
}

void EventScheduler::OnEventSent(const Engine::Guid& id, const EventStatus& status) {
    const AnalyticsLog log = _settings.Log();
    log.Write(AnalyticsLogType::Log, Format("EventScheduler.OnEventSent: {0}, {1}", id.ToString(), status.ToString()));
    // A reference into the persistent state, so each assignment below changes that state directly.
    std::optional<std::string>& lastUploadError = _stateManager.PersistentState().LastUploadError;
    switch (status.State) {
        case EventStatusState::Success:
            _queue.Discard(id);
            lastUploadError = "";
            return;
        case EventStatusState::ValidationFailed:
            lastUploadError = "invalid";
            OnFailed<EventValidationFailedException>(
                id, _settings.ValidationRetryCount,
                "EventScheduler.OnEventSent: event {0} validation failed, discard it ({1}, {2} max retries)");
            return;
        case EventStatusState::ConnectionFailed:
            lastUploadError = "connection";
            OnFailed<ConnectionErrorException>(id, _settings.ConnectionErrorRetryCount,
                                               "EventScheduler.OnEventSent: event {0} server connection error happens, "
                                               "discard it ({1}, {2} max retries)");
            return;
        case EventStatusState::ServerFailed:
            // Keeps the status code with the error: a 503 is stored as "server 503".
            lastUploadError = Format("server {0}", status.ResponseCode);
            OnFailed<ServerErrorException>(id, _settings.ServerErrorRetryCount, ServerFailureText);
            return;
        case EventStatusState::UnknownFailed:
            lastUploadError = "unknown";
            // Unknown failures share the retry limit, the text and the exception type of server
            // failures; only the stored error tells them apart.
            OnFailed<ServerErrorException>(id, _settings.ServerErrorRetryCount, ServerFailureText);
            return;
        case EventStatusState::None:
            break;
    }
    log.Write(AnalyticsLogType::Error,
              Format("EventScheduler.OnEventSent: unknown status {0}", static_cast<int>(status.State)));
}

// `Failure` is the exception type under which a lost event is reported. It is built and passed to
// the log, not thrown. An event that goes back to the queue returns early, so a failure that will
// be tried again raises no error here.
template <class Failure>
void EventScheduler::OnFailed(const Engine::Guid& id, int maximum, const char* format) {
    const ReturnToQueueResult result = ReturnToQueueOrDiscard(id, maximum);
    if (result == ReturnToQueueResult::Return) {
        return;
    }
    const std::string message = Format(format, id.ToString(), ResultName(result), maximum);
    _settings.Log().Write(AnalyticsLogType::Error, message);
    _settings.Log().Exception(Failure(message));
}

EventScheduler::ReturnToQueueResult EventScheduler::ReturnToQueueOrDiscard(const Engine::Guid& id, int maximum) {
    const AnalyticsLog log = _settings.Log();
    // Points at the queue's own entry, so the changes below are the ones that `ReturnToQueue`
    // saves.
    AnalyticsEventState* event = _queue.Lookup(id);
    if (!event) {
        log.Write(AnalyticsLogType::Error, "EventScheduler.ReturnToQueueOrDiscard: no event state found for event " +
                                               id.ToString() + ", discard it");
        _queue.Discard(id);
        return ReturnToQueueResult::NoStateFound;
    }
    event->RetryCount += 1;
    log.Write(AnalyticsLogType::Log, Format("EventScheduler.ReturnToQueueOrDiscard: update retry count for event {0} "
                                            "to {1}",
                                            id.ToString(), event->RetryCount));
    // The maximum counts attempts, not repeats: with 3, the first and second failures go back and
    // the third discards the event. With 1 or 0 the first failure is the last. `RetryCount` is
    // part of the saved state, so failures from earlier runs count as well.
    if (event->RetryCount < maximum) {
        // Both values must be set before `ReturnToQueue`: the time is written to the file there,
        // and time and count together decide when the event is ready again.
        event->LastRequestTime = Engine::Time::UtcNow();
        _queue.AdvanceCurrentSessionRetryCount(id);
        _queue.ReturnToQueue(id);
        return ReturnToQueueResult::Return;
    }
    log.Write(AnalyticsLogType::Warning, Format("EventScheduler.ReturnToQueueOrDiscard: retry count for event {0} is "
                                                "{1} > maximum {2}, discard it",
                                                id.ToString(), event->RetryCount, maximum));
    _queue.Discard(id);
    return ReturnToQueueResult::MaxRetryCountReached;
}

}  // namespace Tvn
