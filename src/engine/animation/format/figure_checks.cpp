/*
 * Checks, in content, that a figure player's clip and skin exist in its figure, and asks for a
 * figure player beside each animator.
 */
#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/animation/figure_player.h"
#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

// Registered for `Component`, as `FigurePlayer` does not derive from it. The cast reaches both the
// world and the UI form, and other components pass.
const ContentCheck<Component> figurePlayerCheck([](const Component& component) {
    const auto* player = dynamic_cast<const FigurePlayer*>(&component);
    if (!player || !player->StartFigure) {
        return;
    }
    // No clip is fine, since `Reset` then plays nothing.
    if (!player->StartClip.empty() && !player->StartFigure->FindClip(player->StartClip)) {
        throw FieldError("Clip", "the figure has no clip '" + player->StartClip + "'");
    }
    if (!player->StartFigure->Dress(player->StartSkin)) {
        throw FieldError("Skin", "the figure has no skin '" + player->StartSkin + "'");
    }
});

const ContentCheck<Animator> animatorCheck([](const Animator& animator) {
    animator.Object().RequireComponent<FigurePlayer>();
});

}  // namespace

}  // namespace Engine
