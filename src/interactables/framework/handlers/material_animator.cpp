/*
 * Builds tweens over shader properties and keeps at most one running effect for each renderer. The
 * punches and the endless flashing go through PlayOnFree, which fills a renderer's slot only when
 * the slot is idle. The flashing is also listed apart, so that it can be stopped without cutting a
 * punch short.
 */
#include "interactables/framework/handlers/material_animator.h"

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

float GetProperty(Renderer* renderer, std::string_view property) {
    return renderer->Material.GetFloat(property);
}

}  // namespace

MaterialAnimator::MaterialAnimator(const std::vector<Renderer*>& renderers) {
    for (Renderer* renderer : renderers) {
        if (renderer != nullptr && renderer->Material.HasProperty(Flash)) {
            _renderers.push_back(renderer);
        }
    }
    // Sized after the filtering, because a slot and its renderer share the same index.
    _sequences.resize(_renderers.size());
}

// The lambdas keep the property as a view and run long after this call, so the name must outlive
// the tween, as the class's static constants do.
Tween MaterialAnimator::To(Renderer& renderer, std::string_view property, float value, float seconds) {
    return Tweens::Property(
        this, &renderer, [property](Renderer* target) { return GetProperty(target, property); },
        [property](Renderer* target, float shown) { target->Material.SetFloat(property, shown); }, value, seconds);
}

template <class Build>
void MaterialAnimator::PlayOnFree(Build build) {
    for (size_t index = 0; index < _renderers.size(); ++index) {
        Renderer& renderer = *_renderers[index];
        if (_sequences[index].IsActive() || renderer.IsDestroyed()) {
            continue;
        }
        _sequences[index] = build(renderer);
    }
}

void MaterialAnimator::PunchHighlight() {
    PlayOnFree([this](Renderer& renderer) -> Tween {
        const Rect bounds = renderer.GetBounds();
        const Vector2 size = bounds.Size();
        // An empty sprite would divide by zero, so it keeps its earlier bounds. A minimum of (2,
        // 3) with a size of (4, 2) gives (0.5, 1.5, 4, 2).
        if (size.X > 0 && size.Y > 0) {
            renderer.Material.SetVector(SpriteBounds, {bounds.Min.X / size.X, bounds.Min.Y / size.Y, size.X, size.Y});
        }
        // Tweens start from the current value, so the sweep's start is set first: U then runs from
        // 0 to -0.2 and V from 0.5 to -0.5 in one second.
        renderer.Material.SetFloat(HighlightU, 0);
        renderer.Material.SetFloat(HighlightV, 0.5f);
        renderer.Material.SetFloat(Flash, 0);
        return Tweens::Sequence(this)
            .Append(To(renderer, HighlightVisibility, 0.7f, 0.5f))
            .Append(To(renderer, HighlightVisibility, 0, 0.5f))
            .Insert(0, To(renderer, HighlightU, -0.2f, 1))
            .Insert(0, To(renderer, HighlightV, -0.5f, 1))
            .Insert(0, To(renderer, Flash, 0.15f, 0.5f))
            .Insert(0.5f, To(renderer, Flash, 0, 0.5f));
    });
}

void MaterialAnimator::PunchFlash() {
    PlayOnFree([this](Renderer& renderer) -> Tween {
        return Tweens::Sequence(this).Append(To(renderer, Flash, 0.7f, 0.15f)).Append(To(renderer, Flash, 0, 0.15f));
    });
}

void MaterialAnimator::StartFlashing() {
    PlayOnFree([this](Renderer& renderer) -> Tween {
        const Tween flashing = Tweens::Sequence(this)
                                   .Append(To(renderer, Flash, 0.35f, 0.5f))
                                   .Append(To(renderer, Flash, 0, 0.5f))
                                   .SetLoops(Tween::Forever);
        // A renderer that already flashes is skipped by PlayOnFree, so a repeated start adds no
        // second entry for it.
        _sequencesFlashing.push_back(flashing);
        return flashing;
    });
}

void MaterialAnimator::StopFlashing() {
    for (const Tween& flashing : _sequencesFlashing) {
        flashing.Kill();
    }
    _sequencesFlashing.clear();
    for (size_t index = 0; index < _renderers.size(); ++index) {
        // A killed flashing can leave Flash anywhere up to 0.35, so idle renderers are set back to
        // 0. A punch still running is left alone, since it brings Flash to 0 itself.
        if (!_sequences[index].IsActive() && !_renderers[index]->IsDestroyed()) {
            _renderers[index]->Material.SetFloat(Flash, 0);
        }
    }
}

// Goes past the effect slots, so a fade can run beside a punch or the flashing.
void MaterialAnimator::SetAlpha(float alpha) {
    for (Renderer* renderer : _renderers) {
        renderer->Material.SetColor(Tint, {1, 1, 1, alpha});
    }
}

}  // namespace Game
