/*
 * Sizes a circle's sprite, and registers the circle with the fog when its object starts lit or
 * becomes enabled. Construct must set the full scale before the opening plays, because the
 * animation takes the scale it finds as its goal. A circle without a sprite is still registered,
 * but has no animation.
 */
#include "map/fog/vision_component.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "map/view/i_light_system.h"

namespace Game {

namespace {

constexpr float GrowSeconds = 0.5f;
constexpr float FadeSeconds = 1.5f;

}  // namespace

void VisionComponent::Describe(Fields& fields) {
    fields("ActiveOnStart", ActiveOnStart);
    fields("Radius", Radius);
    fields("ScaleFactor", ScaleFactor);
}

void VisionComponent::Construct() {
    _sprite = Object().GetComponent<SpriteRenderer>();
    if (_sprite != nullptr) {
        _sprite->SetEnabled(true);
        // A ScaleFactor of 2 and a Radius of 3 give a local scale of 6.
        Object().SetLocalScale(Vector3::Uniform(ScaleFactor * Radius));
    }
    if (!ActiveOnStart) {
        Object().SetActive(false);
    }
}

void VisionComponent::OnStart() {
    if (ActiveOnStart) {
        Register();
    }
}

void VisionComponent::OnEnable() {
    Register();
    if (_sprite != nullptr) {
        PlayOpening();
    }
}

void VisionComponent::Register() {
    // The light system is injected optionally; without one there is nothing to register with.
    if (_lightSystem) {
        const Vector3 position = Object().GetPosition();
        _lightSystem->RegisterLight({position.X, position.Y}, Radius);
    }
}

void VisionComponent::PlayOpening() {
    const Vector3 scale = Object().GetLocalScale();
    // The goal scale had to be read before this line sets it to zero.
    Object().SetLocalScale({});
    Tweens::Scale(this, &Object(), scale, GrowSeconds);
    _sprite->SetAlpha(0);
    Tweens::Fade(this, _sprite, 1, FadeSeconds);
}

const ComponentType<VisionComponent> visionComponentType;

}  // namespace Game
