#include "ui/level/attention/goal_attention_icon.h"

#include "engine/scene/component_type.h"
#include "interactables/framework/providers/goal_attention_settings_provider.h"

namespace Game {

const ComponentType<GoalAttentionIcon> goalAttentionIconType;

void GoalAttentionIcon::Reinitialize(IGoalAttentionSettingsProvider* target) {
    _position.Set(Object(), target->GetGoalAttentionPosition());
}

}  // namespace Game
