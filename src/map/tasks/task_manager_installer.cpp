#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "map/tasks/task_manager.h"
#include "map/tasks/task_signals.h"

namespace Game {

/// The level's task queue and its signals. The stock's refusal is declared with the project's windows.
class TaskManagerInstaller final : public Installer {
public:
    /// Seconds of a busy worker's work left within which a tap may queue ahead of it.
    float PredictionTimeForNewTask = 1;

    void Describe(Fields& fields) override { fields("PredictionTimeForNewTask", PredictionTimeForNewTask); }

    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<TaskCreatedSignal, TaskRemovedSignal, TaskFirstWorkerAssignedSignal,
                           TaskResourcesBorrowedSignal, TaskStatusChangedSignal, OutlineShowSignal,
                           TaskCreationFailedNotEnoughWorkersSignal, TaskCreationFailedPathBlockedSignal,
                           TaskCreationFailedNotEnoughFreeWorkersSignal, TaskCreationFailedAllWorkerBoostedSignal>();
        container.BindValue(PredictionTimeForNewTask).For<TaskManager>();
        container.Bind<TaskManager>().As<ITaskManager, ITaskPredictionProvider, ITaskCancelControl>();
        // TODO: bind the task and outline sounds, the ground taps, the bonus availability and the task achievements
        // beside it, once they are on main.
    }
};

const ComponentType<TaskManagerInstaller> taskManagerInstallerType;

}  // namespace Game
