/*
 * Ties the staircase's animation provider and its two clip names to named data fields through the
 * describing visitor.
 */
#include "interactables/framework/staircase_animation_trigger_settings.h"

#include "engine/data/fields.h"
#include "workers/ai/animation_provider.h"

namespace Game {

void StaircaseAnimationTriggerSettings::Describe(Fields& fields) {
    fields("AnimationProvider", AnimationProvider);
    fields("ShowAnimation", ShowAnimation);
    fields("HideAnimation", HideAnimation);
}

}  // namespace Game
