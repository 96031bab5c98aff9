#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class ITaskManager;
class ITaskTarget;
class StateController;

/// A pass-through state that makes another object workable again, or, blocking, waits until nobody works that object
/// and a source among them is full again, and then makes it unworkable. Either way it then moves its own object on.
class BlockObjectToggleState final : public BaseState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;

    /// The object it blocks or frees; none when unset.
    StateController* GetTargetObject() const { return _targetObject; }

private:
    /// The target as a task target.
    const ITaskTarget* GetTarget() const;
    Routine WaitBlockObject();
    void Toggle(BaseState& state, bool interactable);

    StateController* _targetObject = nullptr;
    /// True blocks the target; false frees it.
    bool _blockObjectToggle = false;
    Inject<ITaskManager> _taskManager;
};

}  // namespace Game
