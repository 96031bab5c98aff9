/*
 * Starts one endless tween sequence on the object's own sprite, which must exist; a full pulse
 * takes 2 s.
 */
#include "interactables/components/animation/highlight_component.h"

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

constexpr float PulseTime = 1;

}  // namespace

void HighlightComponent::OnCreate() {
    auto* sprite = &Object().RequireComponent<SpriteRenderer>();
    // The second fade ends at full alpha, where the first begins, so the loop repeats without a
    // jump.
    Tweens::Sequence(this)
        .Append(Tweens::Fade(this, sprite, 0, PulseTime))
        .Append(Tweens::Fade(this, sprite, 1, PulseTime))
        .SetLoops(-1);
}

const ComponentType<HighlightComponent> highlightComponentType;

}  // namespace Game
