#include "engine/container/installer.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/framework/state.h"
#include "interactables/kinds/teleports/teleporter_map_entity.h"

namespace Game {

/// Composes a teleporter that stands on the map by itself: its mouths' states, the teleporter under its faces, and the
/// material animator of its pictures.
class TeleporterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindComponents(Object().GetComponentsInChildren<IState>(Inactive::Include));
        auto& teleporter = Object().RequireComponent<TeleporterMapEntity>();
        container.BindComponent(teleporter).As<TeleporterMapEntity, MapEntity, IPathController, ITeleport, IBounds>();
        container.Bind<MaterialAnimator>(Object().GetComponentsInChildren<Engine::Renderer>(Inactive::Include)).Lazy();
    }
};

const ComponentType<TeleporterInstaller> teleporterInstallerType;

}  // namespace Game
