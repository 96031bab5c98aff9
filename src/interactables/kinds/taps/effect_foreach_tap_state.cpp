/*
 * Plays the effects in `_goalEffects` in turn as taps arrive, stopping the one before.
 * `OnInteractionFinished` reaches this `Interact` through the base class, which raises the tap
 * count at the end. The effect index is therefore worked out from the count before the tap, while
 * the check for moving on sees the count after it.
 */
#include "interactables/kinds/taps/effect_foreach_tap_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "fx/goals/goal_effect_map_entity.h"
#include "interactables/framework/i_state_controller.h"

namespace Game {

void EffectForeachTapState::Describe(Fields& fields) {
    ManyTapState::Describe(fields);
    fields("GoalEffects", _goalEffects);
    fields("SkipFirstTap", _skipFirstTap);
    fields("ResetAllEffectsOnEnter", _resetAllEffectsOnEnter);
    fields("ForceNextStateAfterInteract", _forceNextStateAfterInteract);
    fields("IgnoreForwardStateController", IgnoreForwardStateController);
}

void EffectForeachTapState::Enter() {
    ManyTapState::Enter();
    if (_resetAllEffectsOnEnter) {
        for (GoalEffectMapEntity* effect : _goalEffects) {
            effect->StopEffect();
        }
    }
    if (_skipFirstTap && !_goalEffects.empty()) {
        _goalEffects.front()->PlayEffect();
    }
}

void EffectForeachTapState::Interact() {
    // With `_skipFirstTap` and three effects, entry plays effect 0, the first tap stops 0 and
    // plays 1, and the second stops 1 and plays 2. A third tap gets index 3, so effect 2 is left
    // playing.
    const int index = _processInteract + (_skipFirstTap ? 1 : 0);
    if (index < static_cast<int>(_goalEffects.size())) {
        if (index > 0) {
            _goalEffects[index - 1]->StopEffect();
        }
        _goalEffects[index]->PlayEffect();
    }
    ManyTapState::Interact();
}

void EffectForeachTapState::OnInteractionFinished(int multiplier) {
    ManyTapState::OnInteractionFinished(multiplier);
    if (_forceNextStateAfterInteract && GetRequiredTaps() <= static_cast<float>(_processInteract)) {
        _stateController->NextState();
    }
}

const ComponentType<EffectForeachTapState> effectForeachTapStateType;

}  // namespace Game
