/*
 * Applies a taken energy drink or level time at once, chosen by the type of the stack. Other types
 * do nothing here, so a caller can pass whatever was taken without testing it first.
 */
#include "interactables/kinds/random/meta_resource_gift.h"

#include "interactables/kinds/taps/pickups/energy_drink.h"
#include "level/pickups/level_time_booster_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// The drink goes to the first worker of the task on the source, and is lost without one.
void GiveTaskWorkerEnergyDrink(const ResourceStack& stack, const ITaskTarget& source, ITaskManager& tasks,
                               SignalBus& signalBus) {
    // The worker is found through the task on the source at the moment of the call, so the task
    // must still have its workers assigned then.
    const std::shared_ptr<Task> task = tasks.GetTaskForTarget(source);
    if (!task || task->GetAssignedWorkers().empty()) {
        return;
    }
    GiveEnergyDrink(signalBus, *task->GetAssignedWorkers().front(), stack.ResourceCount);
}

}  // namespace

void GiveMetaResource(const ResourceStack& stack, Vector3 from, const ITaskTarget& source, ITaskManager& tasks,
                      LevelTimeBoosterManager& levelTime, SignalBus& signalBus) {
    if (stack.ResourceType == EResourceType::EnergyDrink) {
        GiveTaskWorkerEnergyDrink(stack, source, tasks, signalBus);
    } else if (stack.ResourceType == EResourceType::Time) {
        // The count of the stack is the amount of time given.
        levelTime.PushBoosterTime(from, static_cast<float>(stack.ResourceCount));
    }
}

}  // namespace Game
