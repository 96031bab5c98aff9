/*
 * Varies a plant's colour, size and facing once at creation, then bends its sprite through shader
 * values on every tick that is not frozen. OnCreate must run first, because it sets the bounds the
 * bend relies on and decides whether there is a sprite at all.
 */
#include "fx/decorations/plant.h"

#include <cmath>

#include "core/scene/shader_highlight.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/decoration_pause.h"

namespace Game {

void Plant::Describe(Fields& fields) {
    MapEntity::Describe(fields);
    fields("ScaleAmount", ScaleAmount);
    fields("RndScaleAmount", RndScaleAmount);
    fields("RndColorAmount", RndColorAmount);
    fields("IsRndFlip", IsRndFlip);
    fields("SkewAmount", SkewAmount);
}

void Plant::OnCreate() {
    MapEntity::OnCreate();
    if (!_spriteRenderer->Sprite) {
        // Tick tests this flag, so a plant without a sprite at creation stays idle even if one is
        // assigned later.
        _isNull = true;
        return;
    }
    if (RndColorAmount > 0) {
        // Each channel is drawn apart, so the hue shifts as well as the brightness: an amount of
        // 0.2 gives values from 0.8 to 1.
        const auto channel = [this] { return Random::Range(1 - RndColorAmount, 1.0f); };
        _spriteRenderer->SetColor(Color{channel(), channel(), channel(), 1});
    }
    if (RndScaleAmount > 0) {
        // The spread is centred on `ScaleAmount`: 1 with a spread of 0.2 gives 0.9 to 1.1. The
        // flip negates X alone, which mirrors the plant at the same size.
        const float factor = Random::Range(ScaleAmount - RndScaleAmount / 2, ScaleAmount + RndScaleAmount / 2);
        const bool isFlipped = IsRndFlip && Random::Value() < 0.5f;
        Object().SetLocalScale({isFlipped ? -factor : factor, factor, factor});
    }
    // The shader bends the sprite above its root: where the pivot stands in the texture, and which part of the
    // texture the sprite takes.
    const Sprite& sprite = *_spriteRenderer->Sprite;
    _spriteRenderer->Material.SetFloat(SkewHeightProperty, sprite.Pivot.Y * std::abs(sprite.Uv.Height()));
    _spriteRenderer->Material.SetVector(SpriteBoundsProperty, SpriteBounds(sprite));
    Sway();
}

void Plant::Tick() {
    if (_isNull || IsDecorationFrozen(*_gameManager, *_gamePauseManager)) {
        return;
    }
    MapEntity::Tick();
    Sway();
}

void Plant::Sway() {
    // The lean follows the clock, not a running sum, and swings between minus and plus
    // `SkewAmount`.
    _spriteRenderer->Material.SetFloat(SkewProperty, static_cast<float>(std::sin(Time::Real())) * SkewAmount);
}

const ComponentType<Plant> plantType;

}  // namespace Game
