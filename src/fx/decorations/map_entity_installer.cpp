#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/skeleton_animation_pause_controller.h"
#include "level/vocabulary/map_entity.h"

namespace Game {

/// The scope of a plain map object, such as a step effect or a decoration: the object's own entity, and unless told
/// otherwise the freeze of its figures while the game is paused.
class MapEntityInstaller final : public Installer {
public:
    bool PauseAnimationsWhenGamePaused = true;

    void Describe(Fields& fields) override { fields("PauseAnimationsWhenGamePaused", PauseAnimationsWhenGamePaused); }

    void InstallBindings(DiContainer& container) override {
        container.BindComponent(Object().RequireComponent<MapEntity>());
        if (PauseAnimationsWhenGamePaused) {
            container.BindInstance(Object())
                .WithId(std::string(SkeletonAnimationPauseController::TransformId))
                .For<SkeletonAnimationPauseController>();
            container.Bind<SkeletonAnimationPauseController>();
        }
    }
};

const ComponentType<MapEntityInstaller> mapEntityInstallerType;

}  // namespace Game
