#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Game {

class AsyncManager;
class GamePauseManager;
class GoalManager;
class IGoalTarget;
struct GoalEventSignal;
struct InteractableDestroyedSignal;
struct TaskRemovedSignal;

/// Makes the goals' objects blink one after another, left to right, at a fixed period of unpaused play, so that the
/// player sees what is still to do. The first comes 3 s into the level.
class GoalHighlightHandler final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    static constexpr float FirstHighlightLead = 3;
    static constexpr float StepDelay = 0.1f;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    Routine Highlight();
    std::vector<IGoalTarget*> CollectTargets() const;
    bool IsCurrentTarget(const IGoalTarget* target) const;
    void StopHighlight();
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    void OnGoalEvent(const GoalEventSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);

    float _timeout = 25;
    float _currentTime = 0;
    RoutineHandle _highlight;

    Inject<float> _highlightTime{"GoalsHighlightTime"};
    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<GamePauseManager> _pauseManager;
    Inject<GoalManager> _goalManager;
};

}  // namespace Game
