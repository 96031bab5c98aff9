/*
 * Supplies the two ends of the held idle: where the clip rests when stopped, and how a pass
 * begins.
 */
#include "interactables/components/animation/skeleton_animation_pause_idle_handler.h"

#include "engine/animation/figure_player.h"
#include "engine/scene/component_type.h"
#include "interactables/components/animation/skeleton_entry.h"

namespace Game {

void SkeletonAnimationPauseIdleHandler::OnStopped() {
    // Rests a little short of the end, by BeforeEnd, not on it.
    _trackEntry->SetTime(_trackEntry->End - SkeletonEntry::BeforeEnd);
}

void SkeletonAnimationPauseIdleHandler::Play() {
    // The entry rests near its end, so without this only the last bit would play.
    _trackEntry->SetTime(0);
    SkeletalAnimation->TimeScale = 1;
}

const ComponentType<SkeletonAnimationPauseIdleHandler> skeletonAnimationPauseIdleHandlerType;

}  // namespace Game
