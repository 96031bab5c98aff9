#include "fx/decorations/plant.h"

#include <cmath>

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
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
        _isNull = true;
        return;
    }
    if (RndColorAmount > 0) {
        const auto channel = [this] { return Random::Range(1 - RndColorAmount, 1.0f); };
        _spriteRenderer->SetColor(Color{channel(), channel(), channel(), 1});
    }
    if (RndScaleAmount > 0) {
        const float factor = Random::Range(ScaleAmount - RndScaleAmount / 2, ScaleAmount + RndScaleAmount / 2);
        const bool isFlipped = IsRndFlip && Random::Value() < 0.5f;
        Object().SetLocalScale({isFlipped ? -factor : factor, factor, factor});
    }
    // The engine's swaying shader leans about the sprite's own pivot within its own rectangle, so the lean is all
    // that it needs to be told.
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
    _spriteRenderer->Material.SetFloat(SkewProperty, static_cast<float>(std::sin(Time::Real())) * SkewAmount);
}

const ComponentType<Plant> plantType;

}  // namespace Game
