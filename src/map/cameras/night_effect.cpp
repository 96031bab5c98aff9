#include "map/cameras/night_effect.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "map/cameras/main_camera.h"

namespace Game {

const ComponentType<NightEffect> nightEffectType;

void NightEffect::Describe(Fields& fields) {
    ImageEffectBase::Describe(fields);
    fields("Brightness", Brightness);
}

// While it is enabled rather than from injection to destruction, so that the camera, which outlives the level, never
// keeps an effect of a scene that has ended.
void NightEffect::OnEnable() {
    _mainCamera->AddEffect(*this);
}

void NightEffect::OnDisable() {
    _mainCamera->RemoveEffect(*this);
}

Engine::Material& NightEffect::Render() {
    Engine::Material& material = GetMaterial();
    material.SetFloat("_Brightness", Brightness);
    return material;
}

}  // namespace Game
