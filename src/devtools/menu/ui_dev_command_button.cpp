/*
 * Turns a click into a command signal and keeps the whole object's visibility in step with
 * developer mode. The mode is read directly once, during construction, and afterwards followed
 * through its signal.
 */
#include "devtools/menu/ui_dev_command_button.h"

#include "devtools/mode/dev_mode_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

const ComponentType<UIDevCommandButton> uiDevCommandButtonType;

void UIDevCommandButton::Describe(Fields& fields) {
    fields("Button", _button);
    fields("Command", _command);
}

void UIDevCommandButton::Construct() {
    // A button set by the designer wins; otherwise one is required on this same object.
    if (_button == nullptr) {
        _button = &Object().RequireComponent<UIButton2022>();
    }
    _button->onClick.Add(this, &UIDevCommandButton::OnButtonClick);
    _signalBus->Subscribe(this, &UIDevCommandButton::OnDevModeChanged);
    // The signal only tells of later announcements, so the present state is taken from the
    // manager.
    Object().SetActive(_devModeManager->DevModeFlag);
}

void UIDevCommandButton::OnButtonClick() {
    _signalBus->Fire(DevModeCommandSignal{.Command = _command, .Args = std::vector<std::any>{&Object()}});
}

void UIDevCommandButton::OnDevModeChanged(const DevModeChangedSignal& signal) {
    Object().SetActive(signal.Flag);
}

}  // namespace Game
