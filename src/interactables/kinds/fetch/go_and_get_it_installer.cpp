#include "engine/container/di_container.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/installers/custom_pipeline_installer.h"
#include "interactables/kinds/fetch/go_and_get_it_outline_handler.h"

namespace Game {

/// A go-and-get-it object: its workers' steps are its own, and so is its outline, whatever the queue's mode.
class GoAndGetItInstaller final : public CustomPipelineInstaller {
protected:
    void BindOutlineHandler(DiContainer& container, ETaskManagerMode /*mode*/) override {
        container.Bind<GoAndGetItOutlineHandler>();
    }
};

const ComponentType<GoAndGetItInstaller> goAndGetItInstallerType;

}  // namespace Game
