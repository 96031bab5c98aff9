#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

class AudioManager;
class IBuildingManager;
class ManyTapState;
struct PathChangedSignal;

/// Ice that lies on the way point of another object and freezes it over and over. While frozen it shows, bars the way
/// point and tells every object there that it is frozen (with its state's `OnEnter` sound); the player breaks it with a
/// series of taps, and after `FreezingTime` it forms again. It counts down only while its object can be reached, and
/// moves on for good once the frozen object is gone.
class IceForwardStateController final : public ForwardStateController {
public:
    /// Handed to the ice's tap series, which then sends its bar every tick.
    bool IsCooldown = true;
    bool IsFrozenOnStart = false;
    /// Seconds from a thaw, or from the start, to the next freezing.
    float FreezingTime = 0;

    void Describe(Fields& fields) override;

    void Initialize() override;
    void OnStart() override;
    void Tick() override;
    void NextState() override;
    /// A tap goes to the tap series alone; the per-frame check thaws the ice once the series is complete.
    void OnInteractionFinished(int multiplier) override;
    /// Only frozen ice is there to be tapped.
    bool IsInteractable() const override;

    bool IsFrozen() const { return _isFrozen; }
    float GetTimeout() const { return _timeout; }

private:
    void Freeze();
    void Thaw();
    void ShowIce(bool shown);
    bool IsCurrentStateShown() const;
    void OnPathChanged(const PathChangedSignal& signal);
    /// The first object at the way point other than the ice itself; null when there is none.
    SceneObject* FrozenObject() const;
    ManyTapState* Series() const;

    float _timeout = 0;
    /// The ice's object can be reached: fewer than five blocked way points lie between it and its workers' home.
    bool _isThreePointBlockedBefore = false;
    bool _isFrozen = false;
    Inject<IBuildingManager> _buildingManager;
    Inject<IPathGraph> _graph;
    Inject<GamePauseManager> _gamePause;
    Inject<AudioManager> _audio;
};

}  // namespace Game
