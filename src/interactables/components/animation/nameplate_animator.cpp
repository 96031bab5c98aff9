/*
 * Swings the plate by timer: OnUpdate starts a pass, and the replay's callback rewinds it and sets
 * the next wait.
 */
#include "interactables/components/animation/nameplate_animator.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/components/animation/idle_timeouts.h"

namespace Game {

void NameplateAnimator::Describe(Fields& fields) {
    fields("NameplateAnimation", NameplateAnimation);
    fields("IdleTimeout", IdleTimeout);
}

void NameplateAnimator::OnCreate() {
    _replay.Attach(this, NameplateAnimation, [this] {
        // Read before Rewind, which moves the track time.
        const float reached = _replay.GetTrackTime();
        _replay.Rewind(1);
        _isAnimated = false;
        // With a timeout of 10 and a swing that reached 2 s, the next wait is 12 s; a timeout of 0
        // or below is passed on unchanged.
        _timer.Restart(IdleTimeout + (IdleTimeout > 0 ? reached : 0));
    });
    _timer.Restart(IdleTimeouts::FirstWait(IdleTimeout));
}

void NameplateAnimator::OnUpdate() {
    // The flag is tested first, so the timer is not ticked during a swing.
    if (!_isAnimated && _timer.Tick()) {
        _replay.Play();
        _isAnimated = true;
    }
}

const ComponentType<NameplateAnimator> nameplateAnimatorType;

}  // namespace Game
