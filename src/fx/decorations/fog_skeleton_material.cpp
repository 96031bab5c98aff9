/*
 * Sets a tint and switches on the haze in the materials of a decoration's renderers, once, at
 * construction. Construct hands the change to SetRenderersAction, which picks the renderers and
 * runs it on each. `IsFog` and `TintColor` are read at that moment, so a later change to either
 * does not reach the materials by itself.
 */
#include "fx/decorations/fog_skeleton_material.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

constexpr std::string_view ColorProperty = "_Color";
constexpr std::string_view FogProperty = "_EnableFogColor";

}  // namespace

void FogSkeletonMaterial::Describe(Fields& fields) {
    fields("IsFog", IsFog);
    fields("TintColor", TintColor);
}

void FogSkeletonMaterial::Construct() {
    if (!IsFog) {
        return;
    }
    // Each renderer holds its own material, so tinting it reaches no other object that shares the look.
    SetRenderersAction([this](Renderer& renderer) {
        Material& material = renderer.Material;
        // Both properties are required, so a material with a colour but no haze keeps its own
        // colour.
        if (material.HasProperty(ColorProperty) && material.HasProperty(FogProperty)) {
            material.SetColor(ColorProperty, TintColor);
            material.SetFloat(FogProperty, 1);
        }
    });
}

void FogSkeletonMaterial::SetRenderersAction(const std::function<void(Renderer&)>& action) {
    // The injected list wins when it has entries; the fallback search takes inactive children too.
    const std::vector<Renderer*> renderers =
        _renderers->empty() ? Object().GetComponentsInChildren<Renderer>(Inactive::Include) : *_renderers;
    for (Renderer* renderer : renderers) {
        action(*renderer);
    }
}

const ComponentType<FogSkeletonMaterial> fogSkeletonMaterialType;

}  // namespace Game
