#pragma once

#include <vector>

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

class BaseState;
class IInteractableManager;
class StateController;
class Task;
struct StateChangedGlobalSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// On a source that is worth working only while something on the level needs what it gives. After every state change
/// on the level it looks for an interactable object on its own sub-level whose cost asks for a kind that it offers:
/// while there is one the source is on, and when none is left its task is cancelled and it rests in `_offState`,
/// switched off. Actor tables, several equal serving places, do not switch states; while one of them has a task in its
/// return state, the others in theirs are blocked.
class ConsumersChecker final : public Component {
public:
    /// The actor-table variant.
    bool IsActorTable = false;
    /// Another actor table serves; no checks meanwhile.
    bool Blocked = false;

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnStart() override;
    void OnDestroy() override;

    bool IsConsumerExists() const { return _consumerExists; }

private:
    void OnStateChanged(const StateChangedGlobalSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);

    void Check();
    bool IsLeftAlone(const BaseState* state) const;
    ResourceStacks GetOfferedResources() const;
    bool IsConsumer(const StateController& candidate, const ResourceStacks& offered) const;
    bool HasConsumers() const;
    void SwitchOn(BaseState& state);
    void SwitchOff();
    void MarkOutline(BaseState& state);
    bool IsOwnTask(const Task& task) const;
    bool IsInReturnState() const;
    /// Every other actor table in its return state, with its checker.
    template <class Visit>
    void ForOtherTablesInReturnState(Visit visit) const;

    int _offState = 0;
    /// The states whose gives are offered; empty means all of them.
    std::vector<BaseState*> _statesToCheck;
    bool _consumerExists = false;

    Inject<IInteractableManager> _interactableManager;
    Inject<SignalBus> _signalBus;
    Inject<StateController> _stateController;
};

}  // namespace Game
