/*
 * Handles the energy drink and time stacks of the balance once the base class has finished the
 * interaction. Other resource types are passed over here. Drinks go to the worker picked by
 * `FindDrinker`, and time goes to the booster manager from this object's position.
 */
#include "interactables/kinds/taps/pickups/meta_resources_base_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/kinds/taps/pickups/energy_drink.h"
#include "level/pickups/level_time_booster_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"

namespace Game {

void MetaResourcesBaseState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr) {
        return;
    }
    for (const ResourceStack& stack : balance->Give) {
        if (stack.ResourceType == EResourceType::EnergyDrink) {
            // The stack's count is the length of the boost in seconds. If no worker is found, the
            // drink has no effect and no achievement event is fired.
            if (IWorker* worker = FindDrinker()) {
                GiveEnergyDrink(*_signalBus, *worker, stack.ResourceCount);
            }
        } else if (stack.ResourceType == EResourceType::Time) {
            _levelTimeBoosterManager->PushBoosterTime(GetPosition(), static_cast<float>(stack.ResourceCount));
        }
    }
}

// Prefers the first worker assigned to this object's task. Without a task, or with nobody
// assigned, it falls back to the nearest worker who has no speed boost yet. The result may be
// null, which the caller checks.
IWorker* MetaResourcesBaseState::FindDrinker() const {
    if (const auto* target = dynamic_cast<const ITaskTarget*>(&*_stateController)) {
        const std::shared_ptr<Task> task = _taskManager->GetTaskForTarget(*target);
        if (task != nullptr && task->GetAssignedWorkersCount() > 0) {
            return task->GetAssignedWorkers().front();
        }
    }
    return _workerManager->GetNearestWorkerWithoutSpeedBoost(EWorkerType::Worker, GetPosition());
}

const ComponentType<MetaResourcesBaseState> metaResourcesBaseStateType;

}  // namespace Game
