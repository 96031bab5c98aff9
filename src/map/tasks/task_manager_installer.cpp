#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "fx/audio/outline_audio_handler.h"
#include "fx/audio/task_audio_handler.h"
#include "map/ground/empty_input_handler.h"
#include "map/tasks/task_manager.h"
#include "map/tasks/task_signals.h"
#include "social/achievements/task_status_achievement_handler.h"

namespace Game {

/// The level's task queue, its signals, its sounds and the ground taps. The stock's refusal is declared with the
/// project's windows; the cancel stack that the queue and the ground taps fill comes with its own installer.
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
        container.BindNewObject<TaskAudioHandler>("TaskAudio");
        container.Bind<EmptyInputHandler>();
        container.BindNewObject<OutlineAudioHandler>("OutlineAudio");
        container.Bind<TaskStatusAchievementHandler>();
        // The bonus availability is bound with the level's bonus effects.
    }
};

const ComponentType<TaskManagerInstaller> taskManagerInstallerType;

}  // namespace Game
