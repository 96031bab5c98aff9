/*
 * Rebuilds the local notifications of events each time the event manager reports an update.
 * Initialize and the update signal both lead to Update, which cancels the four ids, then plans a
 * call back for active events and a start notice for the actual ones. The event's type chooses the
 * notification id, and types without an id are passed over. Nothing planned is remembered here, so
 * a pass depends only on the event manager's current lists.
 */
#include "social/notifications/event_notification_handler.h"

#include "content/network/network_time_manager.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_signals.h"
#include "meta/events/i_event.h"
#include "social/notifications/localized_notification.h"

namespace Game {

namespace {

// Null marks a type that has no start notice. The id belongs to the type and not to the single
// event, so of two events of one type the one scheduled later takes the place of the other.
const char* StartIdOf(EEventType type) {
    switch (type) {
        case EEventType::CollectItemOnLevel:
            return "24_hour_start";
        case EEventType::StrikeFive:
            return "strike_5_start";
        default:
            return nullptr;
    }
}

const char* ReturnIdOf(EEventType type) {
    switch (type) {
        case EEventType::CollectItemOnLevel:
            return "24_hour_return";
        case EEventType::StrikeFive:
            return "strike_5_return";
        default:
            return nullptr;
    }
}

}  // namespace

void EventNotificationHandler::Initialize() {
    _signalBus->Subscribe(this, &EventNotificationHandler::OnEventUpdated);
    Update();
}

void EventNotificationHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void EventNotificationHandler::OnEventUpdated(const EventUpdatedSignal& /*signal*/) {
    Update();
}

void EventNotificationHandler::Update() {
    // Every id that StartIdOf and ReturnIdOf can return has to be in this list; one left out would
    // stay planned after its event is gone.
    for (const char* id : {"strike_5_start", "strike_5_return", "24_hour_start", "24_hour_return"}) {
        _signalBus->Fire(CancelLocalNotificationSignal{id});
    }
    // The list may be null, and holding the shared pointer keeps it alive during the loop.
    if (const std::shared_ptr<const EventManager::EventList> current = _eventManager->GetCurrentEvents()) {
        for (const std::shared_ptr<IEvent>& event : *current) {
            if (event && event->GetEventState() == EEventState::Active) {
                ScheduleReturn(*event);
            }
        }
    }
    for (const std::shared_ptr<IEvent>& event : _eventManager->GetAllActualEvent()) {
        if (event) {
            ScheduleStart(*event);
        }
    }
}

void EventNotificationHandler::ScheduleReturn(const IEvent& event) {
    // Only the kinds that call the player back need the texts; the others have none to miss. An event of those kinds
    // without them is a fault of its configuration: it still plays, but the player is never called back to it.
    const char* id = ReturnIdOf(event.GetEventType());
    if (!id) {
        return;
    }
    if (event.GetPushReturnTextId().empty() || event.GetPushReturnTitleId().empty()) {
        Log::TraceError(GameLogTag::Notification, "Event, ReturnTextId Or ReturnTitleId is Null: " +
                                                      Format("{0} ({1})", event.GetId(), event.GetEventType()));
        return;
    }
    const Engine::DateTime now = _networkTimeManager->GetUTCDateTimeWithTimeZone();
    // The comparison is strict: with exactly 5 minutes left nothing is planned, while with 6 the
    // player is called back in 5, one minute before the end.
    if (event.GetLastTime(now) > Engine::TimeSpan::FromMinutes(ReturnMinutes)) {
        _signalBus->Fire(LocalizedNotification(*_localizationSystem, id, event.GetPushReturnTitleId(),
                                               event.GetPushReturnTextId(), now.AddMinutes(ReturnMinutes)));
    }
}

void EventNotificationHandler::ScheduleStart(const IEvent& event) {
    const char* id = StartIdOf(event.GetEventType());
    if (!id) {
        return;
    }
    // Checked after the id, so that an event of a type without a start notice is not logged as an
    // error.
    if (event.GetPushStartTextId().empty() || event.GetPushStartTitleId().empty()) {
        Log::TraceError(GameLogTag::Notification, "Event, StartTextId Or StartTitleId is Null: " +
                                                      Format("{0} ({1})", event.GetId(), event.GetEventType()));
        return;
    }
    _signalBus->Fire(LocalizedNotification(*_localizationSystem, id, event.GetPushStartTitleId(),
                                           event.GetPushStartTextId(), event.GetStartDate()));
}

}  // namespace Game
