#include "engine/animation/figure_renderer.h"
#include "engine/container/installer.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/pterodactyl.h"

namespace Game {

/// The scope of a creature that crosses the map: the first figure among its children, the first sprite when it has
/// one (a shadow, say), and the creature.
class PterodactylInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        if (auto* sprite = Object().GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
            container.BindInstance(*sprite).For<Pterodactyl>();
        }
        container.BindInstance<FigurePlayer>(Object().RequireComponentInChildren<FigureRenderer>()).For<Pterodactyl>();
        container.BindComponent(Object().RequireComponent<Pterodactyl>());
    }
};

const ComponentType<PterodactylInstaller> pterodactylInstallerType;

}  // namespace Game
