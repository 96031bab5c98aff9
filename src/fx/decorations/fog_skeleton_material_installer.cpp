#include <algorithm>

#include "engine/container/installer.h"
#include "engine/graphics/renderer.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/fog_skeleton_material.h"

namespace Game {

/// The scope of a decoration tinted by the smoke: every renderer among its children, hidden ones too, but for
/// particles, which keep their own colours, and the tint itself.
class FogSkeletonMaterialInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        std::vector<Renderer*> renderers = Object().GetComponentsInChildren<Renderer>(Inactive::Include);
        std::erase_if(renderers, [](Renderer* renderer) { return dynamic_cast<ParticleRenderer*>(renderer); });
        container.BindValue(std::move(renderers)).WithId("FogRenderers").For<FogSkeletonMaterial>();
        container.BindComponent(Object().RequireComponent<FogSkeletonMaterial>());
    }
};

const ComponentType<FogSkeletonMaterialInstaller> fogSkeletonMaterialInstallerType;

}  // namespace Game
