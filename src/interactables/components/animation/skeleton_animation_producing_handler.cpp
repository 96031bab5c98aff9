/*
 * Fits one pass of the figure's clip to the bar's cycle by setting the entry's time scale.
 */
#include "interactables/components/animation/skeleton_animation_producing_handler.h"

#include "engine/scene/component_type.h"
#include "level/feedback/round_bar_signals.h"

namespace Game {

void SkeletonAnimationProducingHandler::OnBarStart(const RoundBarStartSignal& signal) {
    // Stored before PaceTo, which divides by it; later speed signals bring only a speed and rely
    // on this value.
    _latestNecessaryAnimationTime = signal.CurrentTime;
    PaceTo(signal.Speed);
    Rewind();
}

void SkeletonAnimationProducingHandler::OnBarSpeedChanged(float speed) {
    PaceTo(speed);
}

void SkeletonAnimationProducingHandler::OnBarStop() {
    SetEntryTimeScale(0);
    Rewind();
}

void SkeletonAnimationProducingHandler::PaceTo(float speed) const {
    const TrackHandle entry = GetEntry();
    // A cycle of 0 or less would spoil the division, so the scale then stays as it is. A 2 s clip
    // on a 4 s cycle runs at 0.5 for speed 1 and at 1 for speed 2.
    if (entry && _latestNecessaryAnimationTime > 0) {
        // One pass lasts the bar's cycle at speed 1.
        entry->TimeScale = entry->GetDuration() / _latestNecessaryAnimationTime * speed;
    }
}

const ComponentType<SkeletonAnimationProducingHandler> skeletonAnimationProducingHandlerType;

}  // namespace Game
