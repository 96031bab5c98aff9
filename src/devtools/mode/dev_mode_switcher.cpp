#include "devtools/mode/dev_mode_switcher.h"

#include "devtools/mode/dev_mode_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"

namespace Game {

const ComponentType<DevModeSwitcher> devModeSwitcherType;

void DevModeSwitcher::Describe(Fields& fields) {
    fields("Toggle", _toggle);
}

void DevModeSwitcher::Construct() {
    // Set before listening, so that taking the current state is not reported as a change.
    _toggle->SetOnSilently(_devModeManager->DevModeFlag);
    _toggle->OnValueChanged.Add(this, &DevModeSwitcher::OnToggleChanged);
    if (!_devModeManager->IsShowDevModeSwitcher()) {
        Object().SetActive(false);
    }
    // Announced as it is made, because a hidden switch never starts.
    _signalBus->Fire(DevModeChangedSignal{_toggle->IsOn()});
}

void DevModeSwitcher::OnToggleChanged(bool isOn) {
    _signalBus->Fire(DevModeChangedSignal{isOn});
}

}  // namespace Game
