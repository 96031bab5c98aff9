#include "engine/container/di_container.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/droppable_custom_input_handler.h"
#include "interactables/framework/handlers/droppable_input_handler.h"
#include "interactables/framework/handlers/droppable_outline_handler.h"
#include "interactables/framework/handlers/droppable_producing_outline_handler.h"
#include "interactables/framework/handlers/need_water_hint_handler.h"
#include "interactables/framework/installers/custom_pipeline_installer.h"
#include "interactables/framework/providers/droppable_target.h"
#include "interactables/kinds/droppable/droppable_state_controller.h"

// Objects onto which the player drops a dragged worker. Their outlines were made for the plain queue; they are given
// in either mode, as composition always asks for the multiclick one.

namespace Game {

/// A producer that takes a dropped worker.
class DroppableInstaller : public CustomPipelineInstaller {
protected:
    void BindController(DiContainer& container) override {
        auto& controller = Object().RequireComponent<DroppableStateController>();
        BindStateController(container, controller);
        container.BindInstance(controller).As<IDroppableTarget, IWorkerHandlerProvider>();
    }

    void BindInputHandler(DiContainer& container) override { BindNewInputHandler<DroppableInputHandler>(container); }

    void BindOutlineHandler(DiContainer& container, ETaskManagerMode /*mode*/) override {
        container.Bind<DroppableProducingOutlineHandler>();
    }
};

/// A hidden object that takes a dropped worker, and says so while a worker of its kind is dragged.
class DroppableHiddenInstaller final : public DroppableInstaller {
protected:
    void BindInputHandler(DiContainer& container) override {
        BindNewInputHandler<DroppableCustomInputHandler>(container);
    }

    void BindOutlineHandler(DiContainer& container, ETaskManagerMode /*mode*/) override {
        container.Bind<DroppableOutlineHandler>();
        container.Bind<NeedWaterHintHandler>();
    }
};

const ComponentType<DroppableInstaller> droppableInstallerType;
const ComponentType<DroppableHiddenInstaller> droppableHiddenInstallerType;

}  // namespace Game
