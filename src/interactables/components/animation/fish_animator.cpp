/*
 * Alternates between a calm surface and a single leap of the fish. When the timer fires, OnUpdate
 * swaps the surface for the fish and starts the replay; the callback given to the replay rewinds
 * the figure, swaps the two back and starts the next wait. A wait therefore begins only once the
 * leap before it has been wound up.
 */
#include "interactables/components/animation/fish_animator.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void FishAnimator::Describe(Fields& fields) {
    fields("FishAnimation", FishAnimation);
    fields("Fish", Fish);
    fields("Surface", Surface);
    fields("IdleTimeoutMin", IdleTimeoutMin);
    fields("IdleTimeoutMax", IdleTimeoutMax);
}

void FishAnimator::OnCreate() {
    _replay.Attach(this, FishAnimation, [this] {
        _replay.Rewind(1);
        Submerge();
        RestartTimer();
    });
    RestartTimer();
    Submerge();
}

void FishAnimator::OnStart() {
    // Ponds side by side ripple out of step.
    if (auto* ripples = Surface != nullptr ? Surface->GetComponent<Animator>() : nullptr) {
        ripples->Play(ripples->GetState(), Random::Value());
    }
}

void FishAnimator::OnUpdate() {
    if (!_timer.Tick()) {
        return;
    }
    if (Surface != nullptr) {
        Surface->SetActive(false);
    }
    if (Fish != nullptr) {
        Fish->SetActive(true);
    }
    _replay.Play();
}

void FishAnimator::RestartTimer() {
    // Drawn anew for each wait, so the leaps keep no fixed beat.
    _timer.Restart(Random::Range(IdleTimeoutMin, IdleTimeoutMax));
}

void FishAnimator::Submerge() {
    // Surface and fish are each optional; a missing one is skipped and the other still switches.
    if (Surface != nullptr) {
        Surface->SetActive(true);
    }
    if (Fish != nullptr) {
        Fish->SetActive(false);
    }
}

const ComponentType<FishAnimator> fishAnimatorType;

}  // namespace Game
