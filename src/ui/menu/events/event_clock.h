#pragma once

#include "engine/data/date_time.h"

namespace Game {

class IEvent;
class NetworkTimeManager;

/// "Now" of the event windows: the trusted local time, or the device's UTC time where no clock is bound.
Engine::DateTime EventWindowNow(const NetworkTimeManager* clock);
/// Its progress is whole, within a float's tolerance.
bool IsEventWon(const IEvent& event);
/// Ended, won, or over by its time on a clock that may be believed (the device's UTC time where no clock is bound).
bool IsEventFinished(const IEvent& event, const NetworkTimeManager* clock);

}  // namespace Game
