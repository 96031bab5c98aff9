/*
 * Moves one figure between its chosen and unchosen look by tweening the figure's scale and the
 * glow's alpha together. When the template names no canvas group, SetDefaultView has to run before
 * DoIn or DoOut, because it finds or adds the one that they fade. _isIn changes as a tween starts,
 * so IsIn tells the look being moved to, not the one on screen yet.
 */
#include "ui/menu/events/halloween/character_view.h"

#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

void CharacterView::Describe(Engine::Fields& fields) {
    fields("Character", Character);
    fields("CharacterFacadeButton", CharacterFacadeButton);
    fields("CharacterGroup", CharacterGroup);
    fields("CharacterBacklight", CharacterBacklight);
    fields("DoInScale", DoInScale);
    fields("DoOutScale", DoOutScale);
    fields("TweenTime", TweenTime);
    fields("CharacterBacklightCanvasGroup", CharacterBacklightCanvasGroup);
}

void CharacterView::SetDefaultView() {
    if (!CharacterBacklightCanvasGroup) {
        CharacterBacklightCanvasGroup = &CharacterBacklight->GetOrAddComponent<Engine::CanvasGroup>();
    }
    // Running tweens are stopped first; otherwise they would go on overwriting the alpha and scale
    // set below.
    Engine::Tweens::Kill(CharacterGroup);
    Engine::Tweens::Kill(CharacterBacklight);
    CharacterBacklightCanvasGroup->SetAlpha(0);
    CharacterBacklightCanvasGroup->BlocksInput = false;
    CharacterGroup->SetLocalScale(Engine::Vector3::Uniform(1));
    _isIn = false;
}

void CharacterView::DoIn() {
    _isIn = true;
    Tween(DoInScale, 1);
}

void CharacterView::DoOut() {
    _isIn = false;
    Tween(DoOutScale, 0);
}

void CharacterView::Tween(const Engine::Vector3& scale, float alpha) {
    // The tweens belong to the objects that they move, so they end with them.
    Engine::Tweens::Scale(CharacterGroup, CharacterGroup, scale, TweenTime);
    Engine::Tweens::Fade(CharacterBacklight, CharacterBacklightCanvasGroup, alpha, TweenTime);
}

}  // namespace Game
