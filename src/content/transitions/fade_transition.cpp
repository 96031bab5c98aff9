/*
 * Steps a full-screen cover's opacity to its target, one frame at a time, and hides the cover once
 * it is fully clear. Start must come before Update, because it sets the value that Update steers
 * to.
 */
#include "content/transitions/fade_transition.h"

#include "engine/math/scalar.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Game {

void FadeTransition::Start() {
    SceneObject& cover = _canvasGroup.Object();
    cover.SetActive(true);
    // The last sibling draws over the others, so the cover hides them.
    cover.SetAsLastSibling();
    _currentAlpha = _fadeTarget;
}

bool FadeTransition::Update() {
    const float alpha = _canvasGroup.GetAlpha();
    if (Approximately(alpha, _currentAlpha)) {
        // Snaps off the small difference that Approximately accepts, and settles the touch flags
        // even when no step was needed.
        SetAlpha(_fadeTarget);
        if (Approximately(_fadeTarget, 0)) {
            _canvasGroup.Object().SetActive(false);
        }
        return true;
    }
    SetAlpha(MoveTowards(alpha, _currentAlpha, Time::Delta() * _fadeSpeed));
    return false;
}

void FadeTransition::SetAlpha(float alpha) {
    _canvasGroup.SetAlpha(alpha);
    // A cover that lifts shows what is ready beneath it, and the player may tap it at once.
    const bool takesTouches = !Approximately(alpha, 0) && !Approximately(_fadeTarget, 0);
    _canvasGroup.Interactable = takesTouches;
    _canvasGroup.BlocksInput = takesTouches;
}

}  // namespace Game
