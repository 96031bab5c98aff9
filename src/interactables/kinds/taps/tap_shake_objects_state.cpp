/*
 * Keeps the listed objects wobbling while the state is active: `Enter` starts one endless sequence
 * for each object present, and `Exit` stops them and sets the objects straight.
 */
#include "interactables/kinds/taps/tap_shake_objects_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/taps/shaking_settings.h"

namespace Game {

namespace {

constexpr float ShakePower = 7;

}  // namespace

void TapShakeObjectsState::Describe(Fields& fields) {
    TapableState::Describe(fields);
    fields("ShakeObjects", ShakeObjects);
}

void TapShakeObjectsState::Enter() {
    for (SceneObject* object : ShakeObjects) {
        if (object != nullptr) {
            _sequences.push_back(Wobble(this, *object, ShakePower));
        }
    }
}

void TapShakeObjectsState::Exit() {
    TapableState::Exit();
    for (const TweenSequence& sequence : _sequences) {
        // The sequences loop without end, so they have to be killed before their handles are
        // dropped from the list.
        sequence.Kill();
    }
    _sequences.clear();
    // A wobble stopped in mid-swing would leave the objects askew.
    for (SceneObject* object : ShakeObjects) {
        // An object may have been destroyed while it wobbled, so the pointer alone does not show
        // that it can still be turned.
        if (object != nullptr && !object->IsDestroyed()) {
            object->SetLocalRotation(0);
        }
    }
}

const ComponentType<TapShakeObjectsState> tapShakeObjectsStateType;

}  // namespace Game
