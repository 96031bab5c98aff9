#pragma once

#include <map>

#include "engine/animation/track_entry.h"
#include "interactables/kinds/random/random_platform_settings.h"
#include "interactables/kinds/sources/restoreable_state.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class ABTestManager;
class DifficultyManager;
class ITaskManager;
class LevelSettingsManager;
class LevelTimeBoosterManager;
class NetworkTimeManager;
class TimeManager;

/// The random platform: a restorable source whose next resource depends on the player's difficulty assistance,
/// shown by an animation of its own for each kind, and which can also hand out level time and energy drinks.
class RestoreablePlatformRandomState final : public RestoreableState {
public:
    /// The animations of one kind.
    struct AnimationSettingsData {
        EResourceType ResourceType = EResourceType::Food;
        FigurePlayer* InteractAnimation = nullptr;
        FigurePlayer* RestoreAnimation = nullptr;
        /// Filled at start.
        TrackHandle RestoreTrackEntry;

        void Describe(Fields& fields);
    };

    std::vector<AnimationSettingsData> AnimationSettings;
    bool IsPunchOnReady = true;
    /// How many of the last sets take turns once the difficulty passes the list; at least 1.
    int LatestSetCountToRepeat = 3;
    /// One set per level of difficulty assistance, the first for none. Each state has its own copy.
    std::vector<RandomPlatformSettings> RandomSets;

    void Describe(Fields& fields) override;
    void Init() override;

    void OnHintShown(UIHint& hint) override;
    void OnInteractionFinished(int multiplier) override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override { return _providedResources; }
    std::optional<Game::DropResources> GetDropResources() override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;

    const ResourceStack& GetCurrentResource() const { return _currentResource; }
    /// The set that a difficulty uses: past the list, the last `LatestSetCountToRepeat` sets in turn.
    static int GetSetIndex(int difficulty, int setCount, int latestSetCountToRepeat);

protected:
    void Construct() override;
    void TickInternal() override;

private:
    void OnLevelSettingsInitialized();
    void OnTimeManagerInitialized();
    void BecomeReadyWhenAllArrived();
    ResourceStack GetRandomResource();
    bool IsFirstDayOfHardLevel();
    bool IsTimeFiltered();
    void TakeVisualsOfCurrentKind();
    void ShowKind(bool isRestoring);
    /// Seconds of the current kind's restore animation, at its pace.
    float GetRestoreLength() const;

    std::map<EResourceType, AnimationSettingsData> _animationSettingsHash;
    AnimationSettingsData _currentAnimationSettings;
    int _currentDifficulty = 0;
    int _currentInteractIndex = 0;
    ResourceStack _currentResource;
    ResourceStacks _providedResources;
    bool _isSettingsArrived = false;
    bool _isTimerArrived = false;
    Inject<DifficultyManager> _difficultyManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<LevelTimeBoosterManager> _levelTimeBoosterManager;
    InjectOptional<NetworkTimeManager> _networkTimeManager;
    Inject<ITaskManager> _taskManager;
    Inject<TimeManager> _timeManager;
    Inject<ABTestManager> _abTestManager;
};

}  // namespace Game
