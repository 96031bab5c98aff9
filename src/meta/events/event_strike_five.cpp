/*
 * Runs a sequence of levels on top of `GenericEvent`, whose `CurrentLevel` serves as the index
 * into `LevelList`. `LevelDone` moves that index on, and progress, the current level and the
 * finish all follow from it. `ResetProgress` puts only the index back, while `Reset` clears the
 * attempts and the highest step too.
 */
#include "meta/events/event_strike_five.h"

#include <algorithm>

#include "core/collections/array_extensions.h"
#include "core/prelude.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/record_type.h"
#include "engine/data/strings.h"

namespace Game {

namespace {

const RecordType<EventStrikeFive, IEvent> strikeFiveEventType;

}  // namespace

bool EventStrikeFive::IsValid() const {
    // With equal counts, progress reaches 1 exactly when the index runs off the end of the list.
    return GenericEvent::IsValid() && LevelCount == static_cast<int>(LevelList.size());
}

bool EventStrikeFive::IsFinished(DateTime time) const {
    return GetProgress() >= 1 || GenericEvent::IsFinished(time);
}

float EventStrikeFive::GetProgress() const {
    // Converted before dividing, since integers would drop the fraction: 2 won of 5 gives 0.4, not
    // 0.
    return static_cast<float>(CurrentLevel) / static_cast<float>(LevelCount);
}

void EventStrikeFive::Reset() {
    GenericEvent::Reset();
    CurrentLevel = 0;
    EventAttempt = 1;
    MaxReachedLevel = 0;
}

bool EventStrikeFive::Equals(const IEvent& other) const {
    const auto* strike = dynamic_cast<const IEventStrikeFive*>(&other);
    if (!GenericEvent::Equals(other) || !strike || strike->GetLevelCount() != LevelCount) {
        return false;
    }
    const std::vector<int>& otherLevels = strike->GetAllLevels();
    return std::ranges::all_of(LevelList, [&](int level) { return ArrayExtensions::Contains(otherLevels, level); });
}

void EventStrikeFive::UpdateEventData(const IEvent& newData) {
    if (MayTakeKindPart(newData)) {
        // Cannot throw: `MayTakeKindPart` has already matched the exact type.
        const auto& strike = dynamic_cast<const EventStrikeFive&>(newData);
        LevelList = strike.LevelList;
        LevelCount = strike.LevelCount;
    }
    GenericEvent::UpdateEventData(newData);
}

std::string EventStrikeFive::ToString() const {
    return GenericEvent::ToString() + Format(" CurrentLevel: {0} + LevelList {1}", CurrentLevel, Join(LevelList, " "));
}

std::optional<int> EventStrikeFive::GetCurrentLevel() const {
    // After the fifth win of five the index is 5, one past the last entry.
    if (CurrentLevel < 0 || CurrentLevel >= static_cast<int>(LevelList.size())) {
        return std::nullopt;
    }
    return LevelList[CurrentLevel];
}

void EventStrikeFive::LevelDone() {
    ++CurrentLevel;
    // The step now open, counted from 1: the first win makes the index 1 and this 2.
    MaxReachedLevel = std::max(MaxReachedLevel, CurrentLevel + 1);
}

void EventStrikeFive::Describe(Fields& fields) {
    GenericEvent::Describe(fields);
    fields("LevelCount", LevelCount);
    fields("LevelList", LevelList);
    fields("EventAttempt", EventAttempt);
    fields("MaxReachedLevel", MaxReachedLevel);
}

}  // namespace Game
