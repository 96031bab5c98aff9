/*
 * Supplies the resource test for the wait that WaitForObjectAction runs: the base keeps the target
 * and decides when to finish, while this class asks the resource manager.
 */
#include "scripting/actions/wait/wait_resources_for_object.h"

#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

namespace {

const GraphActionType<WaitResourcesForObject> waitResourcesForObjectType;

}  // namespace

void WaitResourcesForObject::SetOption(DiContainer& container) {
    _resourceManager = container.TryResolve<IResourceManager>();
}

void WaitResourcesForObject::Dispose() {
    // The base drops its weak target here; without this call the override would leave it set.
    WaitForObjectAction::Dispose();
    _resourceManager = nullptr;
}

bool WaitResourcesForObject::IsWaitable(const SceneObject& target) const {
    return target.GetComponent<IResourceConsumer>() != nullptr;
}

bool WaitResourcesForObject::IsReady(const SceneObject* target) const {
    const auto* consumer = target ? target->GetComponent<IResourceConsumer>() : nullptr;
    // The cost is read on each call, so a change in price during the wait is respected.
    return !consumer || !_resourceManager || _resourceManager->HasResources(consumer->GetConsumedResources());
}

}  // namespace Game
