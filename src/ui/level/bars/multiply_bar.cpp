/*
 * Shows a multiplier badge and a marker over the place that a state gives for its bar. The marker
 * is moved from outside through SetTap, while the badge wobbles by itself once SetMultiplier has
 * set a new number. Despawning ends the wobble and clears the number, which readies the bar for
 * its next use.
 */
#include "ui/level/bars/multiply_bar.h"

#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "interactables/framework/base_state.h"

namespace Game {

namespace {

constexpr const char* MultiplyKey = "ui.multiplybar.multiply";
constexpr float WobbleSeconds = 2;
/// Per step of the multiplier above 1.
constexpr float WobbleDegrees = 5;
constexpr float WobbleScale = 0.2f;

}  // namespace

void MultiplyBar::Describe(Fields& fields) {
    fields("Tap", Tap);
    fields("Multiply", Multiply);
    fields("MultiplyText", MultiplyText);
}

void MultiplyBar::Construct() {
    _rectTransform = Object().GetComponent<Engine::RectTransform>();
    if (_rectTransform != nullptr && Tap != nullptr) {
        // A bar 200 wide with a marker 20 wide gives 90, so SetTap moves the marker between -90
        // and 90.
        _width = (_rectTransform->GetSize().X - Tap->GetSize().X) / 2;
    }
}

void MultiplyBar::Reinitialize(BaseState* state) {
    SetMultiplier(1);
    if (state != nullptr) {
        _place.Set(Object(), state->GetProgressBarPosition());
    }
}

void MultiplyBar::OnDespawn() {
    _sequence.Complete();
    // Zero differs from the 1 that Reinitialize sets, so the next use gets past the equality check
    // and writes its text anew.
    _currentMultiplier = 0;
}

void MultiplyBar::SetMultiplier(int mult) {
    // A repeated number leaves the running wobble undisturbed.
    if (mult == _currentMultiplier) {
        return;
    }
    _currentMultiplier = mult;
    MultiplyText->SetText(_localizationSystem->_(MultiplyKey, {Format("{0}", mult)}));
    Wobble(mult);
}

void MultiplyBar::Wobble(int mult) {
    // The old sequence loops forever, so it has to be ended before another takes over the badge.
    _sequence.Complete();
    SceneObject* badge = &Multiply->Object();
    // A multiplier of 3 gives 2 steps: 10 degrees and 0.4 of scale. At 1 both are zero and the
    // badge keeps still.
    const float steps = static_cast<float>(mult - 1);
    _sequence = Tweens::Sequence(this)
                    .Insert(0, Tweens::PunchRotation(this, badge, WobbleDegrees * steps, WobbleSeconds, 10, 1))
                    .Insert(0, Tweens::PunchScale(this, badge, WobbleScale * steps, WobbleSeconds, 5, 1));
    _sequence.SetLoops(Engine::Tween::Forever);
}

void MultiplyBar::SetTap(float value) {
    const Vector2 position = Tap->GetAnchoredPosition();
    Tap->SetAnchoredPosition({_width * value, position.Y});
}

void MultiplyBar::OnButtonTap() {
    if (!_currentCallback) {
        return;
    }
    const std::function<void()> callback = std::move(_currentCallback);
    _currentCallback = nullptr;
    callback();
}

const ComponentType<MultiplyBar> multiplyBarType;

}  // namespace Game
