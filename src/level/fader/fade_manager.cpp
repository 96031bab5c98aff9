/*
 * Moves a canvas group's opacity towards a stored target, one step a tick. SetAlpha only records
 * the target; Tick does the fading through ApplyAlpha, which keeps input blocking in line with the
 * opacity.
 */
#include "level/fader/fade_manager.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Game {

void FadeManager::Construct() {
    _canvasGroup = _fader.Get();
    ApplyAlpha(0);
}

void FadeManager::SetAlpha(float target) {
    _canvasGroup->Object().SetAsLastSibling();
    _targetAlpha = target;
}

float FadeManager::GetAlpha() const {
    return _canvasGroup->GetAlpha();
}

bool FadeManager::IsFadeCompleted() const {
    return Approximately(GetAlpha(), _targetAlpha);
}

void FadeManager::Tick() {
    if (IsFadeCompleted()) {
        return;
    }
    const float step = Time::Delta() * static_cast<float>(*_fadeSpeed);
    const float alpha = GetAlpha();
    // Landing exactly on the target avoids overshooting and swinging around it: at speed 3 and 0.1
    // s frames, 0 goes to 0.3, 0.6, 0.9, then 1.
    if (std::abs(_targetAlpha - alpha) <= step) {
        ApplyAlpha(_targetAlpha);
        return;
    }
    ApplyAlpha(alpha + (_targetAlpha > alpha ? step : -step));
}

void FadeManager::ApplyAlpha(float alpha) {
    _canvasGroup->SetAlpha(alpha);
    const bool isCovering = !Approximately(alpha, 0);
    _canvasGroup->Interactable = isCovering;
    _canvasGroup->BlocksInput = isCovering;
}

}  // namespace Game
