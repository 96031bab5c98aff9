/*
 * Turns the round bar's start, speed and stop events into a time scale of 1 or 0, so the bar's
 * actual speed does not set the pace.
 */
#include "interactables/components/animation/skeleton_animation_while_producing_handler.h"

#include <cmath>

#include "engine/scene/component_type.h"

namespace Game {

namespace {

constexpr float StandingSpeed = 0.001f;

}  // namespace

void SkeletonAnimationWhileProducingHandler::OnBarStart(const RoundBarStartSignal& /*signal*/) {
    SetEntryTimeScale(1);
}

// Speed -0.5 gives 1 because the sign is dropped, while 0.0004 is below StandingSpeed and gives 0.
void SkeletonAnimationWhileProducingHandler::OnBarSpeedChanged(float speed) {
    SetEntryTimeScale(std::abs(speed) < StandingSpeed ? 0 : 1);
}

void SkeletonAnimationWhileProducingHandler::OnBarStop() {
    SetEntryTimeScale(0);
}

const ComponentType<SkeletonAnimationWhileProducingHandler> skeletonAnimationWhileProducingHandlerType;

}  // namespace Game
