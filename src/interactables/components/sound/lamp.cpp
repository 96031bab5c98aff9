/*
 * Swaps a lit object with the sprite above it: one is shown as the other is hidden, unless
 * IsDisableParent is off, when the sprite is left alone. Setup must come first, since it finds
 * that sprite, and it leaves the lamp unlit.
 */
#include "interactables/components/sound/lamp.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void Lamp::Describe(Fields& fields) {
    fields("IsDisableParent", IsDisableParent);
}

void Lamp::Setup() {
    _animation = Object().GetComponent<FigurePlayer>();
    _parentRenderer = Object().GetComponentInParent<SpriteRenderer>(Inactive::Include);
    Stop();
}

void Lamp::Play() {
    ShowParent(false);
    Object().SetActive(true);
}

void Lamp::Stop() {
    ShowParent(true);
    Object().SetActive(false);
}

void Lamp::ShowParent(bool isShown) const {
    if (_parentRenderer != nullptr && IsDisableParent) {
        _parentRenderer->SetEnabled(isShown);
    }
}

const ComponentType<Lamp> lampType;

}  // namespace Game
