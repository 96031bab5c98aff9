/*
 * Shows a drag-and-drop step that pairs the object to drop on with the level's droppable worker.
 * The worker manager is fetched with the services, but the worker itself only on entry. The done
 * action goes along with the step, and calling it finishes this action.
 */
#include "scripting/actions/tutorial/tutorial_drag_and_drop_fsm_provider.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/map_entity.h"
#include "map/workers/i_worker_manager.h"
#include "workers/worker.h"

namespace Game {

namespace {

const GraphActionType<TutorialDragAndDropFSMProvider> tutorialDragAndDropFSMProviderType;

}  // namespace

void TutorialDragAndDropFSMProvider::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("DropTargetObject", DropTargetObject);
}

void TutorialDragAndDropFSMProvider::ResolveServices(DiContainer& container) {
    _workerManager = container.TryResolve<IWorkerManager>();
}

void TutorialDragAndDropFSMProvider::OnEnter() {
    PrepareDone();
    SceneObject* dropTarget = DropTargetObject.Get(Variables());
    // Nulls carry through: no manager gives no worker, and no worker gives no object, so the check
    // below needs to test only the object.
    IWorker* worker = _workerManager ? _workerManager->GetWorker(EWorkerType::DroppableWorker) : nullptr;
    SceneObject* workerObject = worker ? worker->GetSceneObject() : nullptr;
    if (dropTarget && dropTarget->GetComponent<MapEntity>() && workerObject) {
        ShowStep({Message(), TutorialWindow::EState::DragAndDrop, dropTarget, ArrowTutorial::EArrowType::DownRight,
                  GetDone(), workerObject, ArrowTutorial::EArrowType::DownRight});
    }
}

}  // namespace Game
