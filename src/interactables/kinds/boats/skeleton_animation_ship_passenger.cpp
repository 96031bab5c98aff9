/*
 * Plays a boat passenger's steps from a queue that is filled once. `Construct` hides the figure of
 * each step and queues the steps; `Play` takes one off the front and shows it, and the end of that
 * step's first clip hides it and calls `Play` again, until the last step stays on screen.
 */
#include "interactables/kinds/boats/skeleton_animation_ship_passenger.h"

#include "engine/animation/figure_renderer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void SkeletonAnimationCombination::Describe(Fields& fields) {
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("Animations", Animations);
}

void SkeletonAnimationShipPassenger::Describe(Fields& fields) {
    fields("_skeletonAnimationSequence", _skeletonAnimationSequence);
}

void SkeletonAnimationShipPassenger::Construct() {
    for (const SkeletonAnimationCombination& step : _skeletonAnimationSequence) {
        ShowStep(step, false);
        // The queue holds addresses of the sequence's own elements, so the sequence must not be
        // resized or replaced from here on.
        _queue.push_back(&step);
    }
}

void SkeletonAnimationShipPassenger::ShowStep(const SkeletonAnimationCombination& step, bool visible) const {
    if (step.SkeletalAnimation != nullptr) {
        step.SkeletalAnimation->Object().SetActive(visible);
    }
}

void SkeletonAnimationShipPassenger::Play() {
    // Set before the checks below, so a passenger without steps also counts as used.
    _isPlaying = true;
    if (_queue.empty()) {
        return;
    }
    const SkeletonAnimationCombination& step = *_queue.front();
    _queue.pop_front();
    Engine::FigureRenderer* figure = step.SkeletalAnimation;
    if (figure == nullptr || step.Animations.empty()) {
        return;
    }
    ShowStep(step, true);
    const bool isLastStep = _queue.empty();
    const size_t last = step.Animations.size() - 1;
    // Loops at once only when the last step has a single clip; otherwise the looping falls to the
    // last clip queued below.
    Engine::TrackHandle first = figure->Play(step.Animations.front(), isLastStep && last == 0);
    for (size_t index = 1; index <= last; ++index) {
        figure->Queue(step.Animations[index], isLastStep && index == last);
    }
    if (isLastStep) {
        return;
    }
    first->OnComplete.Add(this, [this, &step] {
        ShowStep(step, false);
        Play();
    });
}

const ComponentType<SkeletonAnimationShipPassenger> skeletonAnimationShipPassengerType;

}  // namespace Game
