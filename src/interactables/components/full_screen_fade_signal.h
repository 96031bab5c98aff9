#pragma once

#include "core/prelude.h"

namespace Game {

/// A level object asks the level canvas to cover the screen with a picture for a moment: fade in, hold, fade out.
/// The canvas declares it and plays it (`GameCanvasFullScreenFadeEffect`).
struct GameCanvasFullScreenFadeEffectSignal {
    Asset<Sprite> Sprite;
    float FadeInDuration = 0.25f;  ///< Seconds.
    float FadeWaitDuration = 0.25f;
    float FadeOutDuration = 0.25f;
};

}  // namespace Game
