/*
 * Answers false without a loaded, trusted clock, even for a run whose progress alone would make
 * `IsFinished` true.
 */
#include "meta/events/event_time.h"

#include "content/network/network_time_manager.h"
#include "meta/events/i_event.h"

namespace Game {

bool IsEventTimeOver(const IEvent& event, const NetworkTimeManager& clock) {
    const bool isTrusted = clock.IsTimeLoaded() && clock.IsTrustedTime();
    return isTrusted && event.IsFinished(clock.GetUTCDateTimeWithTimeZone());
}

}  // namespace Game
