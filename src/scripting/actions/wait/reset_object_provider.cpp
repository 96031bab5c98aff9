/*
 * Remembers an object on entry and resets it on the first update at which its IFastResetProvider
 * allows it. If the object or its provider is missing, the action finishes without a reset.
 */
#include "scripting/actions/wait/reset_object_provider.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/fast_reset_provider.h"

namespace Game {

namespace {

const GraphActionType<ResetObjectProvider> resetObjectProviderType;

// Looked up afresh on each call through the weak reference, so a destroyed object gives null
// rather than a stale provider.
IFastResetProvider* ProviderOf(const Weak<SceneObject>& object) {
    SceneObject* alive = object.Get();
    return alive ? alive->GetComponent<IFastResetProvider>() : nullptr;
}

}  // namespace

void ResetObjectProvider::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void ResetObjectProvider::OnEnter() {
    // Without a target, the object of an earlier entry is still the one to put back.
    if (SceneObject* target = TargetObject.Get(Variables())) {
        _object = target;
    }
    if (!ProviderOf(_object)) {
        Finish();
    }
}

void ResetObjectProvider::OnUpdate() {
    IFastResetProvider* provider = ProviderOf(_object);
    if (!provider) {
        Finish();
        return;
    }
    // Until the provider allows the reset, nothing happens and the next update asks again.
    if (provider->IsAviabilityReset()) {
        provider->Reset();
        Finish();
    }
}

}  // namespace Game
