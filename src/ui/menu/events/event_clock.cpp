#include "ui/menu/events/event_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/network/network_time_manager.h"
#include "engine/runtime/time.h"
#include "meta/events/event_time.h"
#include "meta/events/i_event.h"

namespace Game {

namespace {

constexpr double RelativeTolerance = 0.000001;
/// Eight of the smallest positive single-precision floats.
constexpr double AbsoluteTolerance = 8 * static_cast<double>(std::numeric_limits<float>::denorm_min());

}  // namespace

Engine::DateTime EventWindowNow(const NetworkTimeManager* clock) {
    return clock ? clock->GetUTCDateTimeWithTimeZone() : Engine::Time::UtcNow();
}

bool IsEventWon(const IEvent& event) {
    const double progress = event.GetProgress();
    // Not a number compares false, so an event without a count is never won by it.
    return std::abs(1 - progress) < std::max(RelativeTolerance * std::max(std::abs(progress), 1.0), AbsoluteTolerance);
}

bool IsEventFinished(const IEvent& event, const NetworkTimeManager* clock) {
    if (event.GetEventState() == EEventState::Ended || IsEventWon(event)) {
        return true;
    }
    return clock ? IsEventTimeOver(event, *clock) : event.IsFinished(Engine::Time::UtcNow());
}

}  // namespace Game
