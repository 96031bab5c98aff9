/*
 * Sets the Delay of the figure's current entry once at start; without a figure or an entry nothing
 * happens.
 */
#include "interactables/components/idle/skeleton_animation_delay.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

constexpr float LeastExtraDelay = 0.05f;
constexpr float MostExtraDelay = 0.15f;

}  // namespace

void SkeletonAnimationDelay::Describe(Fields& fields) {
    fields("Delay", Delay);
}

void SkeletonAnimationDelay::OnStart() {
    auto* figure = Object().GetComponent<FigurePlayer>();
    if (const TrackHandle entry = figure != nullptr ? figure->GetCurrent() : nullptr) {
        // Delay 1 gives 1.05 to 1.15 seconds. Even Delay 0 gets the least extra of 0.05, and the
        // entry's earlier delay is replaced, not added to.
        entry->Delay = Delay + Random::Range(LeastExtraDelay, MostExtraDelay);
    }
}

const ComponentType<SkeletonAnimationDelay> skeletonAnimationDelayType;

}  // namespace Game
