/*
 * Keeps a second drag flag beside the inherited one, telling whether the dragged worker is of the
 * object's type, and decides the outline from both. Outside the droppable state the base decision
 * applies.
 */
#include "interactables/framework/handlers/droppable_outline_handler.h"

#include "interactables/framework/handlers/outline_readings.h"
#include "interactables/framework/providers/droppable_target.h"
#include "interactables/framework/providers/outline_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "workers/ai/ai_facade.h"
#include "workers/worker.h"

namespace Game {

void DroppableOutlineHandler::OnWorkerDraged(IAIFacade* facade) {
    const auto* worker = dynamic_cast<const IWorker*>(facade);
    // Stored before the base call, so an outline check made from there already reads the new
    // value.
    _isDragedAvailableWorker = worker != nullptr && worker->GetWorkerType() == GetObjectWorkerType();
    OutlineHandler::OnWorkerDraged(facade);
}

void DroppableOutlineHandler::OnWorkerDroped() {
    _isDragedAvailableWorker = false;
    OutlineHandler::OnWorkerDroped();
}

void DroppableOutlineHandler::CheckOutline() {
    if (!_droppableTarget || !_droppableTarget->IsDroppableState()) {
        OutlineHandler::CheckOutline();
        return;
    }
    const bool isShown = _isDraged && _isDragedAvailableWorker && _outlineProvider->IsShowingOutline();
    const auto* inside = dynamic_cast<const IWorkerHandlerProvider*>(_droppableTarget.Get());
    // A target that cannot report its workers counts as full. With a worker count of 2, one worker
    // inside leaves room, while two turn the outline red.
    const bool hasRoom = inside != nullptr && inside->GetCurrentWorkerCount() < GetWorkerCount();
    Show(isShown, hasRoom && _isResourcesAvailable);
}

}  // namespace Game
