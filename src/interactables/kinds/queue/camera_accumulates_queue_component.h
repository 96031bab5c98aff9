#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

class QueueAccumulateStateController;
class StateController;
struct GameStateChangedSignal;
struct StateChangedGlobalSignal;
struct TaskStatusChangedSignal;

/// Ties a queue of customers to the object that serves them: the serving object takes taps only while the customer
/// at the serving point waits to be served, and the worker's task on it moves that customer's own states: its start
/// and its cancel, or its end while the serving object hands its give on. A customer's state 0 is its walk, state 1
/// its wait, and the further states are the steps of being served.
class CameraAccumulatesQueueComponent : public Component {
public:
    QueueAccumulateStateController* _queueController = nullptr;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;
    /// The queue changed state: a new customer at the serving point switches the serving object on, once.
    virtual void OnStateChanged(const StateChangedGlobalSignal& signal);

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnCurrentControllerStartMove(StateController* stateController, bool isToTarget);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    StateController* Current() const;
    bool IsServing(const StateController* customer) const;

    Inject<SignalBus> _signalBus;
    Inject<StateController> _stateController;
    /// The customers not yet fully served, in the queue's order.
    std::vector<StateController*> _controllers;
    std::vector<StateController*> _alreadyActivateControllers;
};

}  // namespace Game
