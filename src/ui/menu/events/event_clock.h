#pragma once

#include "engine/data/date_time.h"

namespace Game {

class IEvent;
class NetworkTimeManager;

/// "Now" of the event windows: the trusted local time, or the device's UTC time where no clock is bound.
Engine::DateTime EventWindowNow(const NetworkTimeManager* clock);
/// Its progress is whole, within a float's tolerance.
bool IsEventWon(const IEvent& event);
/// Over by its time, or won.
bool IsEventFinished(const IEvent& event, Engine::DateTime now);

}  // namespace Game
