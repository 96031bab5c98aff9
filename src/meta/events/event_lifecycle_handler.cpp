/*
 * Walks over the manager's current events and moves them along: a planned one is activated, an
 * active one whose time or goal is over is ended, and an ended one has its window asked for. The
 * pass that may activate runs at `Initialize` if the clock is trusted, otherwise at the first
 * trusted reload. Later passes answer `EventUpdatedSignal`, which the manager also sends during an
 * activation, and they activate nothing. Windows asked for by a pass go through a routine that
 * waits for tips and dialogues.
 */
#include "meta/events/event_lifecycle_handler.h"

#include <cmath>

#include "analytics/game_analytics.h"
#include "content/network/network_signals.h"
#include "content/network/network_time_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "meta/chests/chest_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_signals.h"
#include "meta/events/event_time.h"
#include "meta/events/event_window_opener.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/menu/tutorial/menu_tutorial_manager.h"

namespace Game {

namespace {

/// How near to 1 the progress of a won event is.
constexpr float WonTolerance = 1e-4f;

/// The window of a collect kind, a periodic one too, is the collect event's.
std::optional<EEventType> WindowKind(const IEvent& event) {
    // The interface decides here, not `GetEventType`, so a class derived from a collect event
    // needs no entry of its own.
    if (dynamic_cast<const IEventCollectItemOnLevel*>(&event)) {
        return EEventType::CollectItemOnLevel;
    }
    if (dynamic_cast<const IEventStrikeFive*>(&event)) {
        return EEventType::StrikeFive;
    }
    if (dynamic_cast<const IEventHalloween*>(&event)) {
        return EEventType::Halloween;
    }
    return std::nullopt;
}

}  // namespace

void EventLifecycleHandler::Initialize() {
    // Subscribing comes before the first pass, so that the update which an activation in that pass
    // sends is heard.
    _signalBus->Subscribe(this, &EventLifecycleHandler::OnTimeReload);
    _signalBus->Subscribe(this, &EventLifecycleHandler::OnEventUpdated);
    // Without a trusted time the activating pass is put off. Update signals may bring passes in
    // the meantime, but those activate nothing.
    if (_networkTimeManager->IsTimeLoaded() && _networkTimeManager->IsTrustedTime()) {
        CurrentEventLifecycle(false);
    } else {
        _isWaitingForTime = true;
    }
}

void EventLifecycleHandler::Dispose() {
    _signalBus->Unsubscribe(this, &EventLifecycleHandler::OnTimeReload);
    _signalBus->Unsubscribe(this, &EventLifecycleHandler::OnEventUpdated);
}

void EventLifecycleHandler::OnTimeReload(const NetworkTimeReloadedSignal& /*signal*/) {
    // An untrusted reload leaves the handler waiting. The flag is cleared before the pass, so
    // later reloads start no second one.
    if (_isWaitingForTime && _networkTimeManager->IsTrustedTime()) {
        _isWaitingForTime = false;
        CurrentEventLifecycle(false);
    }
}

void EventLifecycleHandler::OnEventUpdated(const EventUpdatedSignal& /*signal*/) {
    CurrentEventLifecycle(true);
}

void EventLifecycleHandler::CurrentEventLifecycle(bool excludeActivate) {
    // An activation actualises, which makes a new list; this pass goes on over the one it began with.
    const std::shared_ptr<const EventManager::EventList> events = _eventManager->GetCurrentEvents();
    if (!events) {
        return;
    }
    for (const std::shared_ptr<IEvent>& event : *events) {
        switch (event->GetEventState()) {
            case EEventState::Planned:
                if (!excludeActivate && !_isEventActivated) {
                    // Set before the call, so the mark already stands during whatever the
                    // activation sets off. The planned events further on in this loop are then
                    // passed over.
                    _isEventActivated = true;
                    ActivateEvent(event);
                }
                break;
            case EEventState::Active:
                if (IsOver(*event)) {
                    EndEvent(event);
                }
                break;
            case EEventState::Ended:
                ShowEventWindowAfterTips(event);
                break;
            case EEventState::Closed:
                break;
        }
    }
}

bool EventLifecycleHandler::IsOver(const IEvent& event) const {
    // The seasonal event has no goal in this sense: its progress does not end it, just its time
    // does.
    const bool hasGoal =
        dynamic_cast<const IEventCollectItemOnLevel*>(&event) || dynamic_cast<const IEventStrikeFive*>(&event);
    return IsEventTimeOver(event, *_networkTimeManager) || (hasGoal && event.GetProgress() >= 1);
}

void EventLifecycleHandler::EndEvent(const std::shared_ptr<IEvent>& event) {
    // Progress, result and reports are settled while the event is still active. The state changes
    // after them and before the window is asked for, so the window is given an ended event.
    const float progress = event->GetProgress();
    const std::string kind(EnumName(event->GetEventType()));
    // When time runs out, rounding may leave a full progress slightly short of 1: 0.99995 still
    // counts as won, 0.999 does not.
    const bool isWon = std::abs(progress - 1) < WonTolerance;
    if (isWon) {
        AnalyticsItems items;
        for (const auto& [type, count] :
             ChestManager::ConvertIntoAnalyticItems(_chestManager->GetEventReward(*event))) {
            items[type] = count;
        }
        _gameAnalytics->EventWon(event->GetId(), kind, event->GetEventAttempt(), items);
    } else {
        const auto* strike = dynamic_cast<const IEventStrikeFive*>(event.get());
        // A progress computed as 0 / 0, as for a seasonal event with an empty level list, is not a
        // number; it is reported as 0.
        const float closeness = std::isfinite(progress) ? progress : 0;
        _gameAnalytics->EventLosed(event->GetId(), closeness, kind, event->GetEventAttempt(), event->GetActivateDate(),
                                   strike ? strike->GetMaxReachedLevel() : 0);
    }
    const EAchievementEventType achievement =
        isWon ? EAchievementEventType::EventWon : EAchievementEventType::EventLosed;
    _signalBus->Fire(AchievementEventSignal{.EventType = achievement, .Param = {event->GetId()}});
    event->SetEventState(EEventState::Ended);
    ShowEventWindowAfterTips(event);
    // The stored item count is cleared whatever kind of event has ended.
    _saveManager->GetActiveStorage().SetCollectEventItem(0);
}

void EventLifecycleHandler::ActivateEvent(const std::shared_ptr<IEvent>& event) {
    // Activation comes first because the manager sets the activation date there, and the report
    // below reads it. For a kind that cannot be activated the manager throws, so nothing is
    // reported and no window is asked for.
    _eventManager->ActivateEvent(event->GetId());
    _gameAnalytics->EventStarted(event->GetId(), event->GetActivateDate(),
                                 std::string(EnumName(event->GetEventType())));
    _signalBus->Fire(
        AchievementEventSignal{.EventType = EAchievementEventType::EventStarted, .Param = {event->GetId()}});
    ShowEventWindowAfterTips(event);
}

void EventLifecycleHandler::ShowEventWindowAfterTips(const std::shared_ptr<IEvent>& event) {
    // Every pass over an ended event asks again; one wait for its window is enough.
    if (_waitingWindows.insert(event->GetId()).second) {
        _asyncManager->StartRoutine(ShowEventWindowWhenTipsEnd(event).EndsWith(this));
    }
}

// The event is taken by value, so the routine shares its ownership and it outlives the wait even
// if the manager drops it from its lists meanwhile.
Routine EventLifecycleHandler::ShowEventWindowWhenTipsEnd(std::shared_ptr<IEvent> event) {
    // The wait takes a frame even without a tip, so that a tip the same news brings, as the trusted time that
    // activates an event also opens the day's reward, is queued before the window is opened.
    co_await While{[this] { return _menuTutorialManager->IsTeaching() || IsStoryTelling(); }};
    // Several passes during the wait lead to one window. Once the id is removed, the next pass
    // over a still ended event can ask for the window again.
    _waitingWindows.erase(event->GetId());
    ShowEventWindow(event);
}

bool EventLifecycleHandler::IsStoryTelling() const {
    // The window manager is optional; without one no dialogue can be showing and the event window
    // need not wait. The registration is tested before the window is asked about.
    const WindowManager* windows = _windowManager.Get();
    return windows != nullptr && windows->IsRegistered<DialogueWindow>() && windows->IsShowingWindow<DialogueWindow>();
}

void EventLifecycleHandler::ShowEventWindow(const std::shared_ptr<IEvent>& event) {
    if (!_menuWindowManager) {
        Log::TraceError(GameLogTag::Events, "MenuWindowManager is null, can't open window for event " + event->GetId());
        return;
    }
    // Two lookups may come up empty: the event may have no window kind, or no opener may be
    // registered for it. Both end in a trace and leave the event as it is.
    const std::optional<EEventType> kind = WindowKind(*event);
    const EventWindowOpener::Open* open = kind ? EventWindowOpener::Find(*kind) : nullptr;
    if (!open) {
        Log::TraceFormat(GameLogTag::Events, "No window opens events of kind {0} yet", event->GetEventType());
        return;
    }
    (*open)(*_menuWindowManager, event);
}

}  // namespace Game
