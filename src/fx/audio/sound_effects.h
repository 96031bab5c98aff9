#pragma once

#include "core/prelude.h"

namespace Engine {
class SoundSource;
}

namespace Game {

/// Adds to `object` a source of the sound group that plays `clip`: the one-shot sounds of the level's handlers.
SoundSource& AddSoundEffect(SceneObject& object, const char* clip);

}  // namespace Game
