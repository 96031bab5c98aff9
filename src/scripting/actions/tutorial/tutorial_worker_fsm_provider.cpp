/*
 * Shows a TargetClick tutorial step on a worker that the level's worker manager finds by type. The
 * worker is looked up on entry, not when services are resolved.
 */
#include "scripting/actions/tutorial/tutorial_worker_fsm_provider.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "map/workers/i_worker_manager.h"
#include "workers/worker.h"

namespace Game {

namespace {

const GraphActionType<TutorialWorkerFSMProvider> tutorialWorkerFSMProviderType;

}  // namespace

void TutorialWorkerFSMProvider::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("WorkerType", WorkerType);
    fields("Arrow", Arrow);
}

void TutorialWorkerFSMProvider::ResolveServices(DiContainer& container) {
    _workerManager = container.TryResolve<IWorkerManager>();
}

void TutorialWorkerFSMProvider::OnEnter() {
    PrepareDone();
    // The manager, the worker and its scene object may each be null; the chain then ends in null
    // and no step is shown, though PrepareDone has already run.
    IWorker* worker = _workerManager ? _workerManager->GetWorker(WorkerType) : nullptr;
    if (SceneObject* object = worker ? worker->GetSceneObject() : nullptr) {
        ShowStep({Message(), TutorialWindow::EState::TargetClick, object, Arrow, GetDone()});
    }
}

}  // namespace Game
