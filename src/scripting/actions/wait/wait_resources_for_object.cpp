#include "scripting/actions/wait/wait_resources_for_object.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

namespace {

const GraphActionType<WaitResourcesForObject> waitResourcesForObjectType;

}  // namespace

void WaitResourcesForObject::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void WaitResourcesForObject::SetOption(DiContainer& container) {
    _resourceManager = container.TryResolve<IResourceManager>();
}

void WaitResourcesForObject::Dispose() {
    _resourceManager = nullptr;
    _target = nullptr;
}

void WaitResourcesForObject::OnEnter() {
    SceneObject* target = TargetObject.Get(Variables());
    _target = target;
    if (!target || !target->GetComponent<IResourceConsumer>()) {
        Finish();
    }
}

void WaitResourcesForObject::OnUpdate() {
    SceneObject* target = _target.Get();
    const auto* consumer = target ? target->GetComponent<IResourceConsumer>() : nullptr;
    if (!consumer || !_resourceManager || _resourceManager->HasResources(consumer->GetConsumedResources())) {
        Finish();
    }
}

}  // namespace Game
