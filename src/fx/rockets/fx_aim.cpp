/*
 * Defines the component type of the aim mark, which has no behaviour of its own.
 */
#include "fx/rockets/fx_aim.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<FXAim> fxAimType;

}  // namespace Game
