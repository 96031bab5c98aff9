/*
 * Wires a crate's own bindings: the figure renderer under the child "anim" serves as the
 * FigurePlayer that QuickResourcesBox injects by that id, and the crate component is bound beside
 * it.
 */
#include "engine/animation/figure_renderer.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/boxes/quick_resources_box.h"

namespace Game {

/// The map's crate of the quick resources: its figure under "anim", and the crate itself.
class QuickResourcesBoxInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        SceneObject* anim = Object().Find("anim");
        // A crate without the child fails here with a clear message, before anything is bound.
        if (anim == nullptr) {
            throw std::runtime_error("QuickResourcesBox needs a child \"anim\" with its figure");
        }
        // The id has to match the one in the crate's _boxAnimation field.
        container.BindInstance<FigurePlayer>(anim->RequireComponentInChildren<FigureRenderer>())
            .WithId("anim")
            .For<QuickResourcesBox>();
        container.BindComponent(Object().RequireComponent<QuickResourcesBox>());
    }
};

const ComponentType<QuickResourcesBoxInstaller> quickResourcesBoxInstallerType;

}  // namespace Game
