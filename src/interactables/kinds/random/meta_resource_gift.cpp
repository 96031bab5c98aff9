#include "interactables/kinds/random/meta_resource_gift.h"

#include "engine/container/signal_bus.h"
#include "level/pickups/level_time_booster_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "social/achievements/achievement_signals.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

namespace {

constexpr float EnergyDrinkFactor = 1.5f;

void GiveEnergyDrink(const ResourceStack& stack, const ITaskTarget& source, ITaskManager& tasks, SignalBus& signalBus) {
    const std::shared_ptr<Task> task = tasks.GetTaskForTarget(source);
    if (!task || task->GetAssignedWorkers().empty()) {
        return;
    }
    signalBus.Fire(AchievementEventSignal{.EventType = EAchievementEventType::EnergyDrinkCollected});
    // The worker refuses a second drink while one still acts.
    task->GetAssignedWorkers().front()->AddSpeedMultiplier(
        {WorkerSpeedMultiplierType::Movement, std::string(WorkerSpeedMultiplierIds::EnergyDrink), EnergyDrinkFactor,
         true, static_cast<float>(stack.ResourceCount)});
}

}  // namespace

void GiveMetaResource(const ResourceStack& stack, Vector3 from, const ITaskTarget& source, ITaskManager& tasks,
                      LevelTimeBoosterManager& levelTime, SignalBus& signalBus) {
    if (stack.ResourceType == EResourceType::EnergyDrink) {
        GiveEnergyDrink(stack, source, tasks, signalBus);
    } else if (stack.ResourceType == EResourceType::Time) {
        levelTime.PushBoosterTime(from, static_cast<float>(stack.ResourceCount));
    }
}

}  // namespace Game
