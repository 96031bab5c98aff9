/*
 * Fills the collectable's stacks from its own provided resources on entry, plays a short hop, and
 * announces a state change after each collection.
 */
#include "interactables/kinds/taps/pickups/resource_attach_tap_state.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/object_signals.h"

namespace Game {

namespace {

constexpr float HopHeight = 0.3f;
constexpr float HopSeconds = 0.2f;

}  // namespace

void ResourceAttachTapState::Enter() {
    ResourceTapState::Enter();
    // Overwrites the stored stacks on each entry, so stacks set from outside before that do not
    // last.
    SetResourceStack(GetProvidedResources(), IsAdditionalResources());
    const Vector3 place = Object().GetLocalPosition();
    // The path rises by 0.3 and comes back to `place`, so the object ends where it began. The
    // points are local, so the hop follows a parent that moves.
    Tweens::LocalPath(this, &Object(), {place + Vector3{0, HopHeight, 0}, place}, HopSeconds, PathShape::Linear);
}

void ResourceAttachTapState::OnInteractionFinished(int multiplier) {
    ResourceTapState::OnInteractionFinished(multiplier);
    _signalBus->Fire(StateChangedSignal{});
}

void ResourceAttachTapState::SetResourceStack(const ResourceStacks& stack, bool /*isAdditionalResources*/) {
    _stack = stack;
}

const ComponentType<ResourceAttachTapState> resourceAttachTapStateType;

}  // namespace Game
