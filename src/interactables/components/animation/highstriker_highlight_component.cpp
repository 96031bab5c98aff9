/*
 * Runs two endless sequences while enabled: one notifies the state controller, the other fades the
 * sprite. Both last `Length` and start together in OnEnable, which keeps them in step; OnDisable
 * kills both and leaves the sprite transparent.
 */
#include "interactables/components/animation/highstriker_highlight_component.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/math/color.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/state_controller.h"

namespace Game {

void HighstrikerHighlightComponent::Describe(Fields& fields) {
    fields("Length", Length);
    fields("Fade", Fade);
}

void HighstrikerHighlightComponent::OnCreate() {
    _spriteRenderer = &Object().RequireComponent<SpriteRenderer>();
    _stateController = Object().GetComponentInParent<StateController>(Inactive::Include);
    Hide();
}

void HighstrikerHighlightComponent::OnEnable() {
    // If enabling comes before OnCreate, the sprite is not known yet, and the lines below need it.
    if (_spriteRenderer == nullptr) {
        OnCreate();
    }
    // Tweens left on the sprite are finished first; Hide then makes the glow start from zero
    // wherever they ended.
    Tweens::Complete(_spriteRenderer);
    Hide();
    // With `Length` 2 the controller is notified 0.8 s into each cycle, just as the glow peaks,
    // and 1.2 s of rest follow.
    _sequence = Tweens::Sequence(this)
                    .AppendInterval(0.4f * Length)
                    .AppendCallback([this] {
                        if (_stateController != nullptr) {
                            _stateController->NotifyCanProvideResources(false);
                        }
                    })
                    .AppendInterval(0.6f * Length)
                    .SetLoops(-1);
    // With `Length` 2 the glow rises for 0.8 s, falls for 0.4 s and stays dark for 0.8 s. The
    // shares must add up to the whole `Length`, or the glow would drift away from the
    // notification.
    _sequence2 = Tweens::Sequence(this)
                     .Append(Tweens::Fade(this, _spriteRenderer, 1, 0.4f * Length))
                     .Append(Tweens::Fade(this, _spriteRenderer, 0, 0.2f * Length))
                     .AppendInterval(0.4f * Length)
                     .SetLoops(-1);
}

void HighstrikerHighlightComponent::OnDisable() {
    // The loops have no end of their own, so they are killed here, before Hide, and cannot raise
    // the alpha again.
    _sequence.Kill();
    _sequence2.Kill();
    Hide();
}

void HighstrikerHighlightComponent::Hide() {
    _spriteRenderer->SetColor(Color{1, 1, 1, 0});
}

const ComponentType<HighstrikerHighlightComponent> highstrikerHighlightComponentType;

}  // namespace Game
