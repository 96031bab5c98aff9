/*
 * Builds the material on the first request and keeps it, so a later change of `Shader` does not
 * reach it.
 */
#include "map/cameras/image_effect_base.h"

#include "engine/data/fields.h"

namespace Game {

void ImageEffectBase::Describe(Fields& fields) {
    fields("Shader", Shader);
}

Engine::Material& ImageEffectBase::Render() {
    return GetMaterial();
}

Engine::Material& ImageEffectBase::GetMaterial() {
    if (!m_Material) {
        m_Material.emplace(Shader);
    }
    return *m_Material;
}

}  // namespace Game
