/*
 * Declares a wait driven by the task creation signal rather than by updates.
 */
#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ITaskTarget;
struct TaskCreatedSignal;

/// Waits until the player gives the object a task.
///
///     - WaitTaskForObject: {TargetObject: ../Objects/bush}
class WaitTaskForObject final : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnTaskCreated(const TaskCreatedSignal& signal);
    // Shared by the match, exit and disposal paths, so it can run more than once for one entry.
    void StopWatching();

    // Not owned; used only for comparing identity with a task's main target.
    const ITaskTarget* _taskTarget = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
