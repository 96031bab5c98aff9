/*
 * Binds the factory for keyboard prompts; its argument types must stay in step with
 * `VirtualKeyboardInput::Factory` and the constructor.
 */
#include "core/text/virtual_keyboard_input.h"
#include "engine/container/installer.h"

namespace Game {

class TextInputInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindFactory<VirtualKeyboardInput, VirtualKeyboardInput::Callback, VirtualKeyboardInput::ErrorCallback,
                              std::string>();
    }
};

const ComponentType<TextInputInstaller> textInputInstallerType;

}  // namespace Game
