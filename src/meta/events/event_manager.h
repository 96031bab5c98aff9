#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "meta/events/i_event.h"

namespace Game {

/// The player's timed events: restored from the save, kept current with the downloaded configurations, offered when
/// their window, level range and coverage say so, moved through their states and saved. Level code, the menu
/// windows, notifications and analytics read and change events only through it. Main thread only.
///
/// Every actualisation builds a new current list; holders of an older list or of a dropped event keep theirs.
class EventManager final : public Service, public IInitializable, public IDisposable {
public:
    using EventList = std::vector<std::shared_ptr<IEvent>>;

    void Initialize() override;
    void Dispose() override;

    /// Rebuilds the current events and fires `EventUpdatedSignal`.
    void ActualizeEvent(bool onStart);
    /// Reads the events from the save again.
    void Reload();

    std::shared_ptr<const EventList> GetCurrentEvents() const;
    const std::string& GetCurrentConfigVersion() const;
    /// The first current strike-five or seasonal event that is active, or none.
    std::shared_ptr<IEvent> GetCurrentActiveEventWithLevels() const;
    /// Every planned event.
    EventList GetAllActualEvent() const;
    /// By kind, then start date: the first of that kind that is active or ended, or none.
    std::shared_ptr<IEvent> GetEventForType(EEventType type) const;
    /// Some current event is of that kind (`IEventStrikeFive`, `IEventCollectItemOnLevel`, `IEventHalloween`).
    template <class T>
    bool IsEventActive() const;

    void ActivateEvent(const std::string& id);
    void CloseEvent(const std::string& id);
    void CollectItems(const std::string& id, int count);
    void Strike5LevelDone();
    void HalloweenLevelDone();
    /// A strike-five event loses its run: one more attempt, back to its first level.
    void ResetEventProgress(const std::shared_ptr<IEvent>& event);
    void EventToEndOfList(const std::shared_ptr<IEvent>& event);
    /// Drops every event and reads the configurations again; the ended ids and the black list stay.
    void Reset();

    /// Into the storage, without a write request.
    void SaveEvents();
    /// Into the storage, and written at once.
    void SaveAllEvents();
    void LogEvent(const IEvent* event) const;

    // The state and the services are added with the implementation.
};

template <class T>
bool EventManager::IsEventActive() const {
    auto events = GetCurrentEvents();
    if (!events) {
        return false;
    }
    for (const auto& event : *events) {
        if (std::dynamic_pointer_cast<T>(event)) {
            return true;
        }
    }
    return false;
}

}  // namespace Game
