/*
 * Destroys the smoke object at creation if its circle is lit from the start, and otherwise moves
 * the smoke over this component's own place at start, with a depth of 0.
 */
#include "map/fog/smoke_component.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "map/fog/vision_component.h"

namespace Game {

void SmokeComponent::Describe(Fields& fields) {
    fields("VisionComponent", VisionComponent);
    fields("SmokeParticle", SmokeParticle);
}

void SmokeComponent::OnCreate() {
    if (VisionComponent != nullptr && VisionComponent->ActiveOnStart && SmokeParticle != nullptr) {
        SmokeParticle->Destroy();
    }
}

void SmokeComponent::OnStart() {
    // OnCreate may have destroyed the smoke already, so a pointer that is not null is not enough
    // to move it.
    if (SmokeParticle != nullptr && !SmokeParticle->IsDestroyed()) {
        const Vector3 position = Object().GetPosition();
        SmokeParticle->SetPosition({position.X, position.Y, 0});
    }
}

const ComponentType<SmokeComponent> smokeComponentType;

}  // namespace Game
