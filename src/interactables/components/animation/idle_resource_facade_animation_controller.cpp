/*
 * Picks a looping idle clip by the stock of one resource. OnStart finds the figure, subscribes and
 * plays the plain clip; from then on each change signal makes the handler read the stock from the
 * resource manager and choose again.
 */
#include "interactables/components/animation/idle_resource_facade_animation_controller.h"

#include "engine/animation/figure_renderer.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"

namespace Game {

void IdleResourceFacadeAnimationController::Describe(Fields& fields) {
    fields("_skeleton", _skeleton);
    fields("_idleAnimName", _idleAnimName);
    fields("_idleAnimNameWithResource", _idleAnimNameWithResource);
    fields("_resourceType", _resourceType);
    fields("_minResourceCount", _minResourceCount);
}

void IdleResourceFacadeAnimationController::OnStart() {
    // A figure set in the data wins; otherwise one is required on this object, which is why later
    // calls use the pointer without a null check.
    if (_skeleton == nullptr) {
        _skeleton = &Object().RequireComponent<FigureRenderer>();
    }
    _signalBus->Subscribe(this, &IdleResourceFacadeAnimationController::OnResourceChanged);
    _skeleton->Play(_idleAnimName, true, 0);
}

// The signal serves only as a prompt: the count is read from the manager, whichever resource the
// signal speaks of.
void IdleResourceFacadeAnimationController::OnResourceChanged(const ResourceChangedSignal& /*signal*/) {
    // Set anew on every change, so a change that keeps the stock above the mark starts the clip over.
    const bool inStock = _resourceManager->GetResourceCount(_resourceType) >= _minResourceCount;
    // The mark itself counts as in stock: with the default minimum of 1, a count of 0 plays the
    // plain clip and a count of 1 the other.
    _skeleton->Play(inStock ? _idleAnimNameWithResource : _idleAnimName, true, 0);
}

const ComponentType<IdleResourceFacadeAnimationController> idleResourceFacadeAnimationControllerType;

}  // namespace Game
