#pragma once

#include <vector>

#include "meta/events/generic_event.h"

namespace Game {

/// A run of a few levels to be won one after another; a lost level costs an attempt and starts the run again.
class EventStrikeFive final : public GenericEvent, public IEventStrikeFive {
public:
    int LevelCount = 5;
    std::vector<int> LevelList;  ///< Level numbers, in play order.
    int EventAttempt = 1;
    int MaxReachedLevel = 0;  ///< The highest step reached, counted from 1.

    bool IsValid() const override;
    /// Won through, or out of time.
    bool IsFinished(Engine::DateTime time) const override;
    int GetEventAttempt() const override { return EventAttempt; }
    float GetProgress() const override;
    void Reset() override;
    bool Equals(const IEvent& other) const override;
    /// Takes the level list and its count together, so that the count never outgrows the list.
    void UpdateEventData(const IEvent& newData) override;
    std::string ToString() const override;
    void Describe(Engine::Fields& fields) override;

    int GetCurrentLevelIndex() const override { return CurrentLevel; }
    std::optional<int> GetCurrentLevel() const override;
    const std::vector<int>& GetAllLevels() const override { return LevelList; }
    int GetLevelCount() const override { return LevelCount; }
    void LevelDone() override;
    void ResetProgress() override { CurrentLevel = 0; }
    void LevelFail() override { ++EventAttempt; }
    int GetMaxReachedLevel() const override { return MaxReachedLevel; }
};

}  // namespace Game
