/*
 * Counts collected items up to a target, and adds a variant that opens on set days of the month.
 * The rules in ProbabilityEvents are matched against the energy and the current count to tell how
 * many items to expect. In the periodic kind, WindowsHolding finds the windows around a moment;
 * activation stores one in LastActivateDay, and StartDateAt passes over it once the event is no
 * longer active.
 */
#include "meta/events/event_collect_item_on_level.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/record_type.h"

namespace Game {

namespace {

const RecordType<EventCollectItemOnLevel, IEvent> collectEventType;
const RecordType<EventPeriodicallyCollectItem1, IEvent> periodicCollectEventType;

bool SameRules(const std::vector<ProbabilityEvent>& first, const std::vector<ProbabilityEvent>& second) {
    return std::ranges::equal(first, second, [](const auto& a, const auto& b) { return a.Equals(b); });
}

/// Midnight of that day of the month, or none when the month has no such day.
std::optional<DateTime> DayOfMonth(DateTime now, int day) {
    try {
        // A day such as 31 in April makes the constructor throw, which becomes an empty result
        // below. Midnight is taken in the zone of now.
        return DateTime(now.Year(), now.Month(), day).AssumingZone(now.OffsetMinutes());
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

float EventCollectItemOnLevel::GetProgress() const {
    // The casts keep the fraction: 3 of 10 gives 0.3 and not 0.
    return static_cast<float>(CurrentCount) / static_cast<float>(TargetCount);
}

float EventCollectItemOnLevel::GetProbability(int energy) const {
    // The first matching rule wins, so the order of the list matters; the generic value serves
    // only when none matches.
    for (const ProbabilityEvent& rule : ProbabilityEvents) {
        if (rule.Comparison(energy, CurrentCount)) {
            return rule.GetValue();
        }
    }
    return GenericEvent::GetProbability(energy);
}

void EventCollectItemOnLevel::Reset() {
    GenericEvent::Reset();
    CurrentCount = 0;
}

bool EventCollectItemOnLevel::Equals(const IEvent& other) const {
    // CurrentCount isn't compared here, so progress alone doesn't make two events differ.
    const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(&other);
    return GenericEvent::Equals(other) && collect && collect->GetItemType() == ItemType &&
           collect->GetMaximumCount() == TargetCount && SameRules(ProbabilityEvents, other.GetProbabilityEvents());
}

void EventCollectItemOnLevel::UpdateEventData(const IEvent& newData) {
    if (MayTakeKindPart(newData)) {
        // A cast to a reference throws std::bad_cast on another type, so MayTakeKindPart has to
        // rule that out first.
        const auto& collect = dynamic_cast<const EventCollectItemOnLevel&>(newData);
        TargetCount = collect.TargetCount;
        ItemType = collect.ItemType;
        ProbabilityEvents = collect.ProbabilityEvents;
    }
    GenericEvent::UpdateEventData(newData);
}

std::string EventCollectItemOnLevel::ToString() const {
    return GenericEvent::ToString() + Format(" Item: {0}, Count:{1}/{2}", ItemType, CurrentCount, TargetCount);
}

void EventCollectItemOnLevel::IncreaseItem(int count) {
    // Stops at the target: 8 of 10 plus 5 more gives 10.
    CurrentCount = std::min(CurrentCount + count, TargetCount);
}

void EventCollectItemOnLevel::Describe(Fields& fields) {
    GenericEvent::Describe(fields);
    fields("ItemType", ItemType);
    fields("ProbabilityEvents", ProbabilityEvents);
    fields("CurrentCount", CurrentCount);
    fields("TargetCount", TargetCount);
}

// The periodic kind

std::vector<DateTime> EventPeriodicallyCollectItem1::WindowsHolding(DateTime now) const {
    std::vector<DateTime> windows;
    for (const int day : DaysOfMonth) {
        const std::optional<DateTime> start = DayOfMonth(now, day);
        // The start belongs to the window and the end doesn't: day 10 with a duration of 3 days
        // holds from midnight on the 10th until just before midnight on the 13th.
        if (start && *start <= now && now < *start + TimeDuration) {
            windows.push_back(*start);
        }
    }
    return windows;
}

void EventPeriodicallyCollectItem1::SetEventState(EEventState state) {
    GenericEvent::SetEventState(state);
    if (state == EEventState::Active) {
        MarkActivatedAt(Now().value_or(NoWindow()));
    }
}

void EventPeriodicallyCollectItem1::MarkActivatedAt(DateTime now) {
    const std::vector<DateTime> windows = WindowsHolding(now);
    // Windows come in the order of DaysOfMonth, so where two overlap the one listed first is
    // stored.
    LastActivateDay = windows.empty() ? NoWindow() : windows.front();
}

DateTime EventPeriodicallyCollectItem1::GetStartDate() const {
    return StartDateAt(Now().value_or(NoWindow()));
}

DateTime EventPeriodicallyCollectItem1::StartDateAt(DateTime now) const {
    for (const DateTime start : WindowsHolding(now)) {
        // An active event keeps reporting its window. Otherwise, if the window of the 10th was
        // used and the event has ended by the 11th, that window is skipped and can't start it
        // again.
        if (EventState == EEventState::Active || start != LastActivateDay) {
            return start;
        }
    }
    return NoWindow();
}

TimeSpan EventPeriodicallyCollectItem1::GetLastTime(DateTime time) const {
    // Counts from the activation and turns negative once the duration has run out.
    return ActivateDate + TimeDuration - time;
}

void EventPeriodicallyCollectItem1::UpdateEventData(const IEvent& newData) {
    if (MayTakeKindPart(newData)) {
        // LastActivateDay isn't copied, so new data doesn't reopen a window already used.
        const auto& periodic = dynamic_cast<const EventPeriodicallyCollectItem1&>(newData);
        TargetCount = periodic.TargetCount;
        DaysOfMonth = periodic.DaysOfMonth;
    }
    GenericEvent::UpdateEventData(newData);
}

void EventPeriodicallyCollectItem1::Describe(Fields& fields) {
    EventCollectItemOnLevel::Describe(fields);
    fields("DaysOfMonth", DaysOfMonth);
    fields("LastActivateDay", LastActivateDay);
}

}  // namespace Game
