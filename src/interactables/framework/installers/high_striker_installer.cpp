#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/high_striker_input_handler.h"
#include "interactables/framework/installers/custom_pipeline_installer.h"
#include "workers/ai/ai_move_to_ticket_task.h"
#include "workers/ai/ai_task_binding.h"

namespace Game {

/// The fairground strength tester: the hammer bonus never reaches it, and its workers walk to the ticket booth first.
class HighStrikerInstaller final : public CustomPipelineInstaller {
protected:
    void BindBonusHandler(DiContainer& /*container*/) override {}

    /// Taps drive the worker at the tester.
    void BindInputHandler(DiContainer& container) override { BindNewInputHandler<HighStrikerInputHandler>(container); }

    void SetupTaskFactories(DiContainer& container) override {
        CustomPipelineInstaller::SetupTaskFactories(container);
        BindAITaskFactory<AIMoveToTicketTask>(container);
    }
};

const ComponentType<HighStrikerInstaller> highStrikerInstallerType;

}  // namespace Game
