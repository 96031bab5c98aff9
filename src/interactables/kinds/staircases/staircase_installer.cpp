#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/installers/custom_pipeline_installer.h"
#include "interactables/kinds/staircases/staircase_building_entity.h"
#include "interactables/kinds/staircases/staircase_outline_handler.h"

namespace Game {

/// Composes a staircase: the staircase is the controller, also as a staircase, and its outline asks for the whole
/// crew that a tap sends. A staircase that is a home is that home too.
class StaircaseInstaller final : public CustomPipelineInstaller {
protected:
    void BindController(DiContainer& container) override {
        auto& staircase = Object().RequireComponent<StaircaseEntity>();
        BindStateController(container, staircase);
        // The same object under the staircase's own faces; the controller's binding alone runs its life cycle.
        container.BindInstance(staircase).As<StaircaseEntity, IStaircaseProvider, IStaircaseStateProvider, ITeleport>();
        if (auto* home = dynamic_cast<StaircaseBuildingEntity*>(&staircase)) {
            container.BindInstance(*home)
                .As<IWorkerProviderBuilding, IBuilding, IWorkerPositionProvider, IWorkerIconProvider>();
        }
    }

    void BindOutlineHandler(DiContainer& container, ETaskManagerMode /*mode*/) override {
        container.Bind<StaircaseOutlineHandler>();
    }
};

const ComponentType<StaircaseInstaller> staircaseInstallerType;

}  // namespace Game
