/*
 * Lets the base class handle the entry first, then hides the worker's view and switches off its
 * collider if it has one.
 */
#include "workers/additional/additional_worker_facade.h"

#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "workers/i_worker_view.h"

namespace Game {

void AdditionalWorkerFacade::WorkerEnter(IWorkerProviderBuilding& building) {
    WorkerFacade::WorkerEnter(building);
    GetWorkerView().SetVisibility(false);
    if (Collider* collider = GetCollider()) {
        collider->SetEnabled(false);
    }
}

const ComponentType<AdditionalWorkerFacade> additionalWorkerFacadeType;

}  // namespace Game
