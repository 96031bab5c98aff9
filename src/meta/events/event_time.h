#pragma once

namespace Game {

class IEvent;
class NetworkTimeManager;

/// Whether the event's time is over. Only a clock that the server vouched for ends an event by its time: the device's
/// own, which a player may set and which the game falls back to offline, never does, so that a running event is
/// neither lost nor paid early on it.
bool IsEventTimeOver(const IEvent& event, const NetworkTimeManager& clock);

}  // namespace Game
