/*
 * Decides the outline of a producer from path, worker and room readings while it is droppable, and
 * leaves the decision to the base otherwise. The path to the worker's home is worked out on a path
 * change and kept in _isPathToHome, which each later check reads.
 */
#include "interactables/framework/handlers/droppable_producing_outline_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/droppable_target.h"
#include "interactables/framework/providers/outline_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"

namespace Game {

void DroppableProducingOutlineHandler::Initialize() {
    OutlineHandler::Initialize();
    _signalBus->Subscribe<PathChangedSignal>(this, &DroppableProducingOutlineHandler::OnPathChanged);
}

bool DroppableProducingOutlineHandler::IsDroppableNow() const {
    return _droppableTarget && _droppableTarget->IsDroppableState();
}

// A missing home, or one that is no task target, gives a null cast and so counts as unreachable.
// The flag starts false, so the droppable outline stays hidden until the first path change.
void DroppableProducingOutlineHandler::OnPathChanged() {
    const IWorkerProviderBuilding* home =
        _buildingManager->GetBuildingForWorkerType(GetObjectWorkerType(), ESubLevelType::Main);
    const auto* homeTarget = dynamic_cast<const ITaskTarget*>(home);
    _isPathToHome = homeTarget != nullptr && _taskManager->CheckPathAvailableFromBuild(*_taskTarget, *homeTarget);
    CheckOutline();
}

int DroppableProducingOutlineHandler::GetWorkerCount() const {
    return IsDroppableNow() ? 1 : OutlineHandler::GetWorkerCount();
}

void DroppableProducingOutlineHandler::CheckOutline() {
    if (!IsDroppableNow()) {
        OutlineHandler::CheckOutline();
        return;
    }
    const auto* inside = dynamic_cast<const IWorkerHandlerProvider*>(_droppableTarget.Get());
    // The qualified call bypasses the override above, which answers 1 while droppable. With a
    // capacity of 3 and two workers inside, 2 < 3 leaves room, whereas the override would give 2 <
    // 1 and hide the outline.
    const bool hasRoom = inside != nullptr && inside->GetCurrentWorkerCount() < OutlineHandler::GetWorkerCount();
    const bool isShown = _outlineProvider->IsShowingOutline() && _isPathAvailable && !_isDraged &&
                         _isWorkerPathAvailable && _isPathToHome && _isWorkerAvailable && hasRoom;
    Show(isShown, true);
}

}  // namespace Game
