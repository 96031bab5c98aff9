#pragma once

#include "core/prelude.h"

namespace Game {

class BaseState;
class IStateController;
class ITaskTarget;
struct TaskStatusChangedSignal;

/// Hides a few parts of a state's look as soon as a worker's task on the object starts running, such as the sign
/// that asked for the work.
class HideOnStartInteractHandler final : public Component {
public:
    std::vector<SceneObject*> Objects;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);

    Inject<IStateController> _stateController;
    Inject<ITaskTarget> _taskTarget;
    BaseState* _parentBaseState = nullptr;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
