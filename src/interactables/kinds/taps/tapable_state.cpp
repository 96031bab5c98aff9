/*
 * Plays the sounds of tap states; the switching subclasses override the finish and call this one
 * first, so their taps keep its sound.
 */
#include "interactables/kinds/taps/tapable_state.h"

#include "engine/scene/component_type.h"

namespace Game {

void TapableState::OnInteractionFinished(int /*multiplier*/) {
    PlaySound(AudioSettings.Finish);
}

void TapableState::Jump() {
    PlaySound(AudioSettings.Interaction);
}

const ComponentType<TapableState> tapableStateType;

}  // namespace Game
