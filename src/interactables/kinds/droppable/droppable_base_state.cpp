/*
 * Reads the list of workers that derived states keep and turns the offsets in the settings into
 * world positions relative to the state.
 */
#include "interactables/kinds/droppable/droppable_base_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "workers/ai/ai_facade.h"
#include "workers/worker.h"

namespace Game {

void DroppableBaseState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("DroppableSettings", DroppableSettings);
}

IWorker* DroppableBaseState::GetWorker() const {
    // Null also when the last facade is not an `IWorker`.
    return _workers.empty() ? nullptr : dynamic_cast<IWorker*>(_workers.back());
}

Vector3 DroppableBaseState::GetWorkerSpawnPosition() const {
    return GetPosition() + DroppableSettings.SpawnPosition;
}

Vector3 DroppableBaseState::GetWorkerExitPosition(int n) const {
    const std::vector<Vector3>& exits = DroppableSettings.ExitPositions;
    if (exits.empty()) {
        return GetWorkerSpawnPosition();
    }
    // The remainder keeps the index in range: with 3 exits, n = 4 gives exit 1.
    return GetPosition() + exits[static_cast<size_t>(n) % exits.size()];
}

const ComponentType<DroppableBaseState> droppableBaseStateType;

}  // namespace Game
