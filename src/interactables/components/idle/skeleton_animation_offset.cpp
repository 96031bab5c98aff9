/*
 * On start, the track that is current on the object's own figure is moved to a random time, so
 * several copies of one prop need not move in step; without a figure or a current track nothing
 * happens.
 */
#include "interactables/components/idle/skeleton_animation_offset.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_entry.h"

namespace Game {

void SkeletonAnimationOffset::Describe(Fields& fields) {
    fields("Offset", Offset);
}

void SkeletonAnimationOffset::OnStart() {
    if (auto* figure = Object().GetComponent<FigurePlayer>()) {
        if (const TrackHandle entry = figure->GetCurrent()) {
            SkeletonEntry::JumpToRandomTime(*entry);
        }
    }
}

const ComponentType<SkeletonAnimationOffset> skeletonAnimationOffsetType;

}  // namespace Game
