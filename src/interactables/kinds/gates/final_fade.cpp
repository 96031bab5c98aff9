#include "interactables/kinds/gates/final_fade.h"

#include "interactables/framework/handlers/material_animator.h"

namespace Game::FinalFade {

bool Step(float& timeLeft, float& fadeTimeout, float timeout, float delta, MaterialAnimator& material) {
    if (timeLeft <= 0) {
        return false;
    }
    timeLeft -= delta;
    if (fadeTimeout >= 0) {
        fadeTimeout -= delta;
    } else {
        // With the default times the opacity starts at about a third.
        material.SetAlpha(timeLeft / (timeout - fadeTimeout));
    }
    return timeLeft <= 0;
}

}  // namespace Game::FinalFade
