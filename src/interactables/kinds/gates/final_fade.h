#pragma once

// The last animation of a finished object, before it goes: it stays opaque for the fade timeout and then fades out
// over the rest of the timeout.

namespace Game {
class MaterialAnimator;
}

namespace Game::FinalFade {

/// One frame of `delta` seconds while `timeLeft` is above 0. `fadeTimeout` is used up, so that a second run fades
/// from its first frame. True in the frame that the time runs out.
bool Step(float& timeLeft, float& fadeTimeout, float timeout, float delta, MaterialAnimator& material);

}  // namespace Game::FinalFade
