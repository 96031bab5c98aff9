/*
 * Keeps the progress of the seasonal event: its place in the level list, the evidence found and
 * the choice of the culprit. `CurrentLevel` is an index from zero, while `MaxReachedLevel` counts
 * from one.
 */
#include "meta/events/event_halloween.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/data/fields.h"
#include "engine/data/record_type.h"

namespace Game {

namespace {

const RecordType<EventHalloween, IEvent> halloweenEventType;

}  // namespace

float EventHalloween::GetProgress() const {
    // With five levels the last index is 4, which gives 4 / 5 = 0.8.
    return static_cast<float>(CurrentLevel) / static_cast<float>(LevelList.size());
}

void EventHalloween::Reset() {
    GenericEvent::Reset();
    EvidanceProgress = std::vector<bool>(EvidenceCount);
    MaxReachedLevel = 0;
    GreetingsShown = false;
    ChooseCharacterState = EEventChooseCharacterState::None;
}

void EventHalloween::SetEvidenceProgress(int completedTaskNumber) {
    // A number outside the list is ignored. `HalloweenEvidenceFound` relies on this: once
    // everything is found it passes the size of the list.
    if (completedTaskNumber >= 0 && completedTaskNumber < GetEvidanceCount()) {
        EvidanceProgress[completedTaskNumber] = true;
    }
}

std::optional<int> EventHalloween::GetCurrentLevel() const {
    if (CurrentLevel < 0 || CurrentLevel >= GetLevelCount()) {
        return std::nullopt;
    }
    return LevelList[CurrentLevel];
}

void EventHalloween::LevelDone() {
    // With five levels, finishing index 0 moves to index 1 and reaches level 2. Finishing index 4
    // leaves the index alone and reaches 5, so repeating the last level changes nothing.
    int reached = GetLevelCount();
    if (CurrentLevel + 1 < GetLevelCount()) {
        ++CurrentLevel;
        reached = CurrentLevel + 1;
    }
    MaxReachedLevel = std::max(MaxReachedLevel, reached);
}

void EventHalloween::Describe(Fields& fields) {
    GenericEvent::Describe(fields);
    fields("TargetCharacter", TargetCharacter);
    fields("EvidanceProgress", EvidanceProgress);
    fields("LevelList", LevelList);
    fields("EventAttempt", EventAttempt);
    fields("MaxReachedLevel", MaxReachedLevel);
    fields("BundleIDs", BundleIDs);
    fields("ExtraChestSetContainer", ExtraChestSetContainer);
    fields("GreetingsShown", GreetingsShown);
    fields("ChooseCharacterState", ChooseCharacterState);
}

}  // namespace Game
