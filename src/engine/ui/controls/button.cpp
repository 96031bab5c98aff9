/*
 * Turns each click that Control lets through into an OnClick event.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/component_type.h"

namespace Engine {

const ComponentType<Button> buttonType;

void Button::Activate(const PointerEvent& /*event*/) {
    OnClick.Invoke();
}

}  // namespace Engine
