/*
 * Defines the component type object for the base of map effects.
 */
#include "fx/goals/goal_effect_map_entity.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<GoalEffectMapEntity> goalEffectMapEntityType;

}  // namespace Game
