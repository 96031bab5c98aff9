/*
 * Defines the component type of a canvas that inherits its behaviour.
 */
#include "ui/framework/canvas/ui_sub_canvas.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<UISubCanvas> uiSubCanvasType;

}  // namespace Game
