/*
 * Drives a highlight across sprites or UI images by writing shader properties on their materials
 * each frame. Both sweeps collect their targets once at the start, so children added later are not
 * included, and skip materials without the highlight texture. Sprite sweeps set the sprite bounds
 * themselves; image sweeps rely on `UIShaderHighlightInitialize` having set them.
 */
#include "core/scene/shader_highlight.h"

#include <cmath>

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"

namespace Game {
namespace {

constexpr std::string_view HighlightTexture = "_HighlightTexture";
constexpr float UiSweepSpeed = 0.6f;

bool TakesPart(const Material& material) {
    return material.HasProperty(HighlightTexture);
}

/// Strongest halfway through the sweep, gone at both ends.
float Visibility(float progress) {
    // A progress of 0.25 gives 1 - 0.25 * 2 = 0.5; 0.5 gives 1.
    return 1 - std::abs(progress - 0.5f) * 2;
}

Routine SweepSprites(std::vector<SpriteRenderer*> renderers, float multiplier) {
    co_await NextFrame();
    for (float timeLeft = 1; timeLeft > 0;) {
        timeLeft -= Time::Delta();
        const float progress = 1 - timeLeft;
        for (SpriteRenderer* renderer : renderers) {
            const Sprite* sprite = renderer->Sprite.Get();
            if (renderer->IsDestroyed() || !sprite || !TakesPart(renderer->Material)) {
                continue;
            }
            // Set again every frame, so the bounds follow a renderer whose sprite changes during
            // the sweep.
            renderer->Material.SetVector("_SpriteBounds", SpriteBounds(*sprite));
            renderer->Material.SetFloat("_HighlightVisibility", Visibility(progress) * multiplier);
            renderer->Material.SetFloat("_HighlightU", progress * -0.2f * multiplier);
            // Runs from -0.5 to 0.5 times the multiplier, crossing 0 when the band is strongest.
            renderer->Material.SetFloat("_HighlightV", (progress - 0.5f) * multiplier);
        }
        co_await NextFrame();
    }
}

Routine SweepImages(std::vector<Image*> images) {
    co_await NextFrame();
    for (float timeLeft = 1; timeLeft > 0;) {
        // The time left falls by 0.6 a second, so the sweep takes 1 / 0.6, about 1.67 seconds.
        timeLeft -= UiSweepSpeed * Time::Delta();
        const float progress = 1 - timeLeft;
        for (Image* image : images) {
            // An image may be destroyed while the routine waits between frames.
            if (!image->IsDestroyed() && TakesPart(image->Material)) {
                // The last step can overshoot the end, where the formula would turn negative; the
                // explicit 0 leaves the band hidden.
                image->Material.SetFloat("_HighlightVisibility", timeLeft > 0 ? Visibility(progress) : 0);
                image->Material.SetFloat("_HighlightU", progress * -0.4f);
                image->Material.SetFloat("_HighlightV", progress * 1.2f - 0.5f);
            }
        }
        co_await NextFrame();
    }
}

}  // namespace

Vector4 SpriteBounds(const Sprite& sprite) {
    const Rect& uv = sprite.Uv;
    // A flipped sprite may have its minimum above its maximum: X from 0.75 to 0.5 still gives left
    // 0.5 and width 0.25.
    return {std::min(uv.Min.X, uv.Max.X), std::min(uv.Min.Y, uv.Max.Y), std::abs(uv.Width()), std::abs(uv.Height())};
}

RoutineHandle Extensions::AnimateShaderHighlight(Component& host, float multiplier) {
    return host.StartRoutine(SweepSprites(host.Object().GetComponentsInChildren<SpriteRenderer>(), multiplier));
}

void Extensions::UIShaderHighlightInitialize(Component& host) {
    for (Image* image : host.Object().GetComponentsInChildren<Image>()) {
        if (const Sprite* sprite = image->GetSprite().Get()) {
            image->Material.SetVector("_SpriteBounds", SpriteBounds(*sprite));
        }
        image->Material.SetFloat("_HighlightVisibility", 0);
        image->Material.SetFloat("_HighlightU", 0);
    }
}

RoutineHandle Extensions::AnimateUIShaderHighlight(Component& host) {
    return host.StartRoutine(SweepImages(host.Object().GetComponentsInChildren<Image>()));
}

}  // namespace Game
