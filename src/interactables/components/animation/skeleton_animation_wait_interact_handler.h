#pragma once

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class BaseState;

/// A pair of figures for one state: one shown while the state waits for a worker, the other while a worker works on
/// it. The state's notices (a task begun, a blocked way, a failure) play the working figure once instead of a hop.
class SkeletonAnimationWaitInteractHandler final : public Component {
public:
    enum class EState { Waiting, Interaction };

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    /// Plays the working figure once while the state waits.
    void Notify();
    /// One stroke of the working figure, from its start.
    void Jump();
    bool IsNotifyJumpAllowed() const { return _allowNotifyJump; }
    EState GetState() const { return _state; }

protected:
    void Construct() override;

private:
    void ToInteractionState();
    void ToWaitingState();
    void StopAnimation(FigurePlayer* animation);
    void StartAnimation(FigurePlayer* animation, std::function<void()> onComplete = {});
    FigurePlayer* GetAnimation(EState state) const;
    void OnNotifyComplete();

    FigurePlayer* _waitingAnimation = nullptr;
    FigurePlayer* _interactionAnimation = nullptr;
    bool _allowNotifyJump = true;
    EState _state = EState::Waiting;
    BaseState* _baseState = nullptr;
    bool _notifyProcess = false;
};

}  // namespace Game
