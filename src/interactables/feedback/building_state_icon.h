#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class IStateController;
class ITaskTarget;
struct CancelBonusSignal;
struct FrozenStateChangedSignal;
struct PathAviabilityChangedSignal;
struct ResourcesAviabilityChangedSignal;
struct StartBonusSignal;
struct StateChangedSignal;
struct StopBonusSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;
struct UpdateBonusSignal;

/// The small sign over a building spot or a building that tells whether its next step can be ordered now: a build
/// icon while the object is still a free spot, an update icon while it can be upgraded, each in a possible and an
/// impossible look. It shows only while workers can reach the object, the hammer is not being aimed, the way point is
/// not frozen and no task targets the object.
class BuildingStateIcon final : public Component {
public:
    enum class EState { Spot, Medium, Last };

    EState GetState() const { return _state; }

    /// Hides both icon pairs.
    void HideAll();
    /// One hop of the renderer; ignored while the previous hop still plays.
    void Jump(SpriteRenderer* renderer);

protected:
    void Construct() override;
    void OnDestroy() override;

private:
    void OnStateChanged(const StateChangedSignal& signal);
    void OnResourceChanged(const ResourcesAviabilityChangedSignal& signal);
    void OnPathChanged(const PathAviabilityChangedSignal& signal);
    void OnStartBonus(const StartBonusSignal& signal);
    void OnUpdateBonus(const UpdateBonusSignal& signal);
    void OnStopBonus(const StopBonusSignal& signal);
    void OnCancelBonus(const CancelBonusSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnFrozenStateCanged(const FrozenStateChangedSignal& signal);

    void Classify();
    void EndHammer();
    void UpdateAvailability();
    bool IsShowingAllowed() const;
    void VisibleBuildIcon(bool flag, bool isEffect);
    void VisibleUpdateIcon(bool flag);
    void HideBuild();
    void HideUpdate();
    void PunchFlash(SpriteRenderer* renderer);
    /// The opening grow-and-hop, which hands over to the endless hop.
    void StartJumping(SpriteRenderer* renderer, float delay, float step);
    void Jumping(SpriteRenderer* renderer, float delay, float step);
    void StopJumping(SpriteRenderer* renderer);

    std::map<SpriteRenderer*, TweenSequence> _currentJumpingSequences;
    std::map<SpriteRenderer*, TweenSequence> _currentStartJumpingSequences;
    /// Where each endless hop started, to put the icon back when it stops.
    std::map<SpriteRenderer*, Vector3> _jumpRests;
    bool _isAvailable = false;
    bool _isHammerBonusApplying = false;
    bool _isHammerBonusStarted = false;
    bool _isPathAvailable = false;
    bool _isTask = false;
    bool _isUnfrozen = true;
    Inject<ITaskTarget> _iTaskTarget;
    TweenSequence _jumpTweenSequence;
    Inject<SpriteRenderer> _possibleBuild{"PossibleBuild"};
    Inject<SpriteRenderer> _possibleUpdate{"PossibleUpdate"};
    Inject<SignalBus> _signalBus;
    EState _state = EState::Spot;
    Inject<IStateController> _stateController;
    Inject<SpriteRenderer> _unpossibleBuild{"UnpossibleBuild"};
    Inject<SpriteRenderer> _unpossibleUpdate{"UnpossibleUpdate"};
};

}  // namespace Game
