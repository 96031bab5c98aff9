/*
 * Adds a fading sign to the idles of the base class, whose timer calls the overridden StartIdle.
 * OnCreate hides the sign, StartIdle switches it on and builds a tween sequence, and the last step
 * of that sequence switches it off again.
 */
#include "interactables/components/idle/skeleton_animation_idle_with_sign_controller.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

constexpr float SignFadeSeconds = 0.5f;
constexpr float SignHoldSeconds = 2;

}  // namespace

void SkeletonAnimationIdleWithSignController::Describe(Fields& fields) {
    SkeletonAnimationIdleController::Describe(fields);
    fields("SignAnimation", SignAnimation);
}

void SkeletonAnimationIdleWithSignController::OnCreate() {
    // The base finds the figure and draws the first pause here; without this call no idle would
    // play.
    SkeletonAnimationIdleController::OnCreate();
    if (SignAnimation != nullptr) {
        _renderer = SignAnimation->Object().GetComponent<Renderer>();
        SignAnimation->Object().SetActive(false);
    }
}

void SkeletonAnimationIdleWithSignController::StartIdle() {
    SkeletonAnimationIdleController::StartIdle();
    // A running sequence is left alone. It lasts 0.5 + 2 + 0.5 = 3 seconds, and a second one would
    // fight over the same alpha.
    if (SignAnimation == nullptr || _sign.IsActive()) {
        return;
    }
    SceneObject& sign = SignAnimation->Object();
    sign.SetActive(true);
    // Made clear at once so that the sign does not show at its former alpha before the first tween
    // step.
    SetSignAlpha(0);
    const auto fade = [this](float alpha) { SetSignAlpha(alpha); };
    _sign = Tweens::Sequence(this)
                .Append(Tweens::Value<float>(this, 0, 1, SignFadeSeconds, fade))
                .AppendInterval(SignHoldSeconds)
                .Append(Tweens::Value<float>(this, 1, 0, SignFadeSeconds, fade))
                .AppendCallback([&sign] { sign.SetActive(false); });
}

void SkeletonAnimationIdleWithSignController::SetSignAlpha(float alpha) {
    // Without a renderer the sign still appears for the whole sequence, just without the fade.
    if (_renderer != nullptr) {
        _renderer->SetColor(Color::White().WithAlpha(alpha));
    }
}

const ComponentType<SkeletonAnimationIdleWithSignController> skeletonAnimationIdleWithSignControllerType;

}  // namespace Game
