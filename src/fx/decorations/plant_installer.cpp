#include "engine/container/installer.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/plant.h"

namespace Game {

/// The scope of a swaying plant: the first sprite among its children, and the plant.
class PlantInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindInstance(Object().RequireComponentInChildren<SpriteRenderer>()).For<Plant>();
        container.BindComponent(Object().RequireComponent<Plant>());
    }
};

const ComponentType<PlantInstaller> plantInstallerType;

}  // namespace Game
