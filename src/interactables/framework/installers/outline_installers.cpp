#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/custom_return_outline_handler.h"
#include "interactables/framework/installers/custom_pipeline_installer.h"

// The installers that differ from the custom-pipeline installer only in the outline that they give, whatever the
// queue's mode.

namespace Game {

/// An object some of whose states carry their work back themselves, and so show the outline of a return.
class CustomReturnOutlineInstaller final : public CustomPipelineInstaller {
public:
    /// The indexes of the states that show the return outline.
    std::vector<int> CustomReturnOutlineStates;

    void Describe(Fields& fields) override {
        CustomPipelineInstaller::Describe(fields);
        fields("CustomReturnOutlineStates", CustomReturnOutlineStates);
    }

protected:
    void BindOutlineHandler(DiContainer& container, ETaskManagerMode /*mode*/) override {
        container.BindValue(CustomReturnOutlineStates)
            .WithId(std::string(CustomReturnOutlineHandler::StatesId))
            .For<CustomReturnOutlineHandler>();
        container.Bind<CustomReturnOutlineHandler>();
    }
};

const ComponentType<CustomReturnOutlineInstaller> customReturnOutlineInstallerType;

}  // namespace Game
