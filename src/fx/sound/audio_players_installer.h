#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds a pool of players, copies of `playableAudio` under `parent` and ten to begin with, and an `AudioManager`
/// that plays through it, made at once.
struct AudioPlayersInstaller {
    static void Install(DiContainer& container, const Asset<Template>& playableAudio, SceneObject* parent);
};

}  // namespace Game
