#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/clamped_button_input_handler.h"
#include "interactables/framework/handlers/select_input_handler.h"
#include "interactables/framework/installers/custom_pipeline_installer.h"

// The installers that differ from their base only in the tap handler that they add.

namespace Game {

/// A button that one tap presses and the next releases.
class ClampedButtonInstaller final : public CustomPipelineInstaller {
protected:
    void BindInputHandler(DiContainer& container) override {
        BindNewInputHandler<ClampedButtonInputHandler>(container);
    }
};

/// An object whose task a tap makes once, never to be raised or taken back by another tap.
class SelectInstaller final : public InteractableInstaller {
protected:
    void BindInputHandler(DiContainer& container) override { BindNewInputHandler<SelectInputHandler>(container); }
};

const ComponentType<ClampedButtonInstaller> clampedButtonInstallerType;
const ComponentType<SelectInstaller> selectInstallerType;

}  // namespace Game
