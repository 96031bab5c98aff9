/*
 * Waits for a figure to complete its clip, fades the figure's renderer out over half a second,
 * then switches off this component's own object, which need not be the one the figure sits on.
 */
#include "interactables/components/idle/skeleton_animation_play_and_hide_controller.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void SkeletonAnimationPlayAndHideController::Describe(Fields& fields) {
    fields("SkeletalAnimation", SkeletalAnimation);
}

void SkeletonAnimationPlayAndHideController::OnStart() {
    // A figure set in the data wins; the object's own is only the fallback.
    if (SkeletalAnimation == nullptr) {
        SkeletalAnimation = Object().GetComponent<FigurePlayer>();
    }
    if (SkeletalAnimation != nullptr) {
        SkeletalAnimation->OnComplete.Add(this, [this] { FadeAndHide(); });
    }
}

void SkeletonAnimationPlayAndHideController::FadeAndHide() {
    // The flag is never cleared, so later completions, such as those of a looping clip, cannot
    // start a second fade.
    if (_isHiding) {
        return;
    }
    _isHiding = true;
    auto* renderer = SkeletalAnimation->Object().GetComponent<Renderer>();
    const auto fade = [renderer](float alpha) {
        if (renderer != nullptr) {
            renderer->SetColor(Color::White().WithAlpha(alpha));
        }
    };
    Tweens::Value<float>(this, 1, 0, FadeSeconds, fade).OnComplete([this] { Object().SetActive(false); });
}

const ComponentType<SkeletonAnimationPlayAndHideController> skeletonAnimationPlayAndHideControllerType;

}  // namespace Game
