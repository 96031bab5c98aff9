#include "devtools/mode/dev_mode_component.h"

#include "devtools/mode/dev_mode_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

const ComponentType<DevModeComponent> devModeComponentType;

void DevModeComponent::Construct() {
    _signalBus->Subscribe(this, &DevModeComponent::OnDevModeChanged);
}

void DevModeComponent::OnStart() {
    Object().SetActive(_devModeManager->DevModeFlag);
}

void DevModeComponent::OnDevModeChanged(const DevModeChangedSignal& signal) {
    // The subscription ends with the component, but the object may be gone before it.
    if (!Object().IsDestroyed()) {
        Object().SetActive(signal.Flag);
    }
}

}  // namespace Game
