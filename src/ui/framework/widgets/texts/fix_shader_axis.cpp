/*
 * Defines the constant that stands for the marker component's type.
 */
#include "ui/framework/widgets/texts/fix_shader_axis.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<FixShaderAxis> fixShaderAxisType;

}  // namespace Game
