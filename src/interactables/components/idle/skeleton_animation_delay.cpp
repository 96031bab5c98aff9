#include "interactables/components/idle/skeleton_animation_delay.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_entry.h"

namespace Game {

namespace {

constexpr float LeastExtraDelay = 0.05f;
constexpr float MostExtraDelay = 0.15f;

TrackHandle GetEntry(const Component& component) {
    auto* figure = component.Object().GetComponent<FigurePlayer>();
    return figure != nullptr ? figure->GetCurrent() : nullptr;
}

}  // namespace

void SkeletonAnimationDelay::Describe(Fields& fields) {
    fields("Delay", Delay);
}

void SkeletonAnimationDelay::OnStart() {
    if (const TrackHandle entry = GetEntry(*this)) {
        entry->Delay = Delay + Random::Range(LeastExtraDelay, MostExtraDelay);
    }
}

void SkeletonAnimationOffset::Describe(Fields& fields) {
    fields("Offset", Offset);
}

void SkeletonAnimationOffset::OnStart() {
    if (const TrackHandle entry = GetEntry(*this)) {
        SkeletonEntry::JumpToRandomTime(*entry);
    }
}

const ComponentType<SkeletonAnimationDelay> skeletonAnimationDelayType;
const ComponentType<SkeletonAnimationOffset> skeletonAnimationOffsetType;

}  // namespace Game
