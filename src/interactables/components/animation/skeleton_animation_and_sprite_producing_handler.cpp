/*
 * Adds a swap of two views to the producing handler: the figure shows while the bar runs, the
 * sprite otherwise. Each override calls its base, which keeps the pace and the rewinding, and
 * ShowMoving switches the views around it.
 */
#include "interactables/components/animation/skeleton_animation_and_sprite_producing_handler.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void SkeletonAnimationAndSpriteProducingHandler::Describe(Fields& fields) {
    SkeletonAnimationProducingHandler::Describe(fields);
    fields("SpriteView", SpriteView);
}

void SkeletonAnimationAndSpriteProducingHandler::Construct() {
    // Must come before the base Construct, which looks for a figure on this object alone; here it
    // may sit on a child, even an inactive one.
    if (SkeletalAnimation == nullptr) {
        SkeletalAnimation = Object().GetComponentInChildren<FigurePlayer>(Inactive::Include);
    }
    if (SpriteView == nullptr) {
        SpriteView = Object().GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    }
    SkeletonAnimationProducingHandler::Construct();
}

void SkeletonAnimationAndSpriteProducingHandler::OnStart() {
    // The base freezes the figure first, then the still picture takes its place until the first
    // start.
    SkeletonAnimationProducingHandler::OnStart();
    ShowMoving(false);
}

void SkeletonAnimationAndSpriteProducingHandler::OnBarStart(const RoundBarStartSignal& signal) {
    // The figure is switched on before the base paces and rewinds it; OnBarStop goes the other way
    // round and hides it only once it is frozen and rewound.
    ShowMoving(true);
    SkeletonAnimationProducingHandler::OnBarStart(signal);
}

void SkeletonAnimationAndSpriteProducingHandler::OnBarStop() {
    SkeletonAnimationProducingHandler::OnBarStop();
    ShowMoving(false);
}

void SkeletonAnimationAndSpriteProducingHandler::ShowMoving(bool isMoving) const {
    // Whole scene objects are switched, so figure and sprite need separate ones: on a shared
    // object the second call would undo the first.
    if (SkeletalAnimation != nullptr) {
        SkeletalAnimation->Object().SetActive(isMoving);
    }
    if (SpriteView != nullptr) {
        SpriteView->Object().SetActive(!isMoving);
    }
}

const ComponentType<SkeletonAnimationAndSpriteProducingHandler> skeletonAnimationAndSpriteProducingHandlerType;

}  // namespace Game
