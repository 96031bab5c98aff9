#pragma once

#include "interactables/framework/handlers/outline_handler_base.h"

namespace Game {

class IWorker;
struct GameStateChangedSignal;
struct OutlineUpdatedSignal;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;
struct WorkerBusySignal;
struct WorkerFreeSignal;

// TODO: the go-and-get-it outline derives from this one, as the staircase outline does, once its state lands.
/// Outlines a level object while the queue takes taps ahead of busy workers: green when a tap would start work now or
/// soon, red when the stock or the number of workers of its kind falls short, none while a worker cannot reach it, it
/// has a task, or a worker is being dragged.
class MulticlickOutlineHandler : public OutlineHandlerBase {
public:
    void Initialize() override;

protected:
    void CheckOutline() override;

    /// The outline's show conditions that every variant shares.
    bool IsShowable() const;

private:
    void UpdateWorkerPath();
    bool IsOwnTask(const Task& task) const override;
    void OnPathChanged();
    void OnResourceChanged();
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnOutlineUpdated(const OutlineUpdatedSignal& signal);
    void OnLateCreated();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnWorkerBusy(const WorkerBusySignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
    void OnWorkerChanged(const IWorker* worker);
};

}  // namespace Game
