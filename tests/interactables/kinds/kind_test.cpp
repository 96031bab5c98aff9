/*
 * Registers RecordingEffect as a component type when the program starts.
 */
#include "tests/interactables/kinds/kind_test.h"

#include "tests/interactables/kinds/recording_effect.h"

namespace Game {

const ComponentType<RecordingEffect> recordingEffectType;

}  // namespace Game
