#pragma once

#include <string>
#include <vector>

#include "meta/events/generic_event.h"

namespace Game {

/// The seasonal event: a sequence of levels with a small story, on which the player finds evidence and at the end
/// names the culprit. It runs until its time is over; its own windows close it.
class EventHalloween final : public GenericEvent, public IEventHalloween {
public:
    static constexpr int EvidenceCount = 3;

    EEventHalloweenCharacter TargetCharacter = EEventHalloweenCharacter::Gardener;
    std::vector<bool> EvidanceProgress = std::vector<bool>(EvidenceCount);
    std::vector<int> LevelList;
    int EventAttempt = 1;
    int MaxReachedLevel = 0;
    std::vector<std::string> BundleIDs;
    EventChestSetContainer ExtraChestSetContainer;  ///< The extra reward for naming the right culprit.
    bool GreetingsShown = false;
    EEventChooseCharacterState ChooseCharacterState = EEventChooseCharacterState::None;

    /// Stops short of 1 at the last level.
    float GetProgress() const override;
    void Reset() override;
    void Describe(Engine::Fields& fields) override;

    EEventHalloweenCharacter GetTargetCharacter() const override { return TargetCharacter; }
    bool IsGreetingsShown() const override { return GreetingsShown; }
    void SetGreetingsShown() override { GreetingsShown = true; }
    void SetEvidenceProgress(int completedTaskNumber) override;
    const std::vector<bool>& GetEvidenceProgress() const override { return EvidanceProgress; }
    int GetEvidanceCount() const override { return static_cast<int>(EvidanceProgress.size()); }
    std::optional<int> GetCurrentLevel() const override;
    int GetCurrentLevelIndex() const override { return CurrentLevel; }
    const std::vector<int>& GetAllLevels() const override { return LevelList; }
    int GetLevelCount() const override { return static_cast<int>(LevelList.size()); }
    /// Moves on to the next level; the last one stays current.
    void LevelDone() override;
    EEventChooseCharacterState GetChooseCharacterState() const override { return ChooseCharacterState; }
    void SetChooseCharacterState(EEventChooseCharacterState state) override { ChooseCharacterState = state; }
    const EventChestSetContainer* GetExtraReward() const override { return &ExtraChestSetContainer; }
};

}  // namespace Game
