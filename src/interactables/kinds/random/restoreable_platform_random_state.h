#pragma once

#include <map>

#include "engine/animation/track_entry.h"
#include "interactables/kinds/random/random_source_state.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class ABTestManager;
class NetworkTimeManager;
class TimeManager;

/// The random platform: a restorable source whose next resource depends on the player's difficulty assistance,
/// shown by an animation of its own for each kind, and which can also hand out level time and energy drinks.
class RestoreablePlatformRandomState final : public RandomSourceState {
public:
    RestoreablePlatformRandomState() : RandomSourceState(true) {}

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

    void Describe(Fields& fields) override;
    void Init() override;

    void OnHintShown(UIHint& hint) override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;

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
    bool _isSettingsArrived = false;
    bool _isTimerArrived = false;
    InjectOptional<NetworkTimeManager> _networkTimeManager;
    Inject<TimeManager> _timeManager;
    Inject<ABTestManager> _abTestManager;
};

}  // namespace Game
