#pragma once

#include "core/prelude.h"

namespace Game {

class EventManager;
class IEvent;
class LocalizationSystem;
class NetworkTimeManager;
struct EventUpdatedSignal;

/// Tells the player when a planned event starts, and calls them back to a running one that has time left.
class EventNotificationHandler final : public Service, public IInitializable, public IDisposable {
public:
    /// An event with less time left is not worth the call back, which comes after this long.
    static constexpr double ReturnMinutes = 5;

    void Initialize() override;
    void Dispose() override;

private:
    void Update();
    void ScheduleReturn(const IEvent& event);
    void ScheduleStart(const IEvent& event);
    void OnEventUpdated(const EventUpdatedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<EventManager> _eventManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
