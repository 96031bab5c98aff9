#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/skins/skin_switcher_entity.h"

namespace Game {

/// Composes a skin switcher: the switcher alone, under its faces.
class SkinSwitcherInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindComponent(Object().RequireComponent<SkinSwitcherEntity>())
            .As<SkinSwitcherEntity, MapEntity, IPathController, ITeleport, IBoosterProvider>();
    }
};

const ComponentType<SkinSwitcherInstaller> skinSwitcherInstallerType;

}  // namespace Game
