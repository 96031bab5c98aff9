/*
 * Ties a button on its own object to one command: Describe binds the command, Construct hooks the
 * click, and the click fires it as a signal.
 */
#include "ui/level/pause/dev_command_button.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

const ComponentType<DevCommandButton> devCommandButtonType;

void DevCommandButton::Describe(Fields& fields) {
    // The command starts as Win, so that is what a click sends unless another is set.
    fields("Command", _command);
}

void DevCommandButton::Construct() {
    _button = &Object().RequireComponent<UIButton2022>();
    // The listener ends with this component.
    _button->onClick.Add(this, &DevCommandButton::OnClick);
}

void DevCommandButton::OnClick() {
    _signalBus->Fire(DevModeCommandSignal{.Command = _command});
}

}  // namespace Game
