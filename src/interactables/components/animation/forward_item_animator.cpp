/*
 * Plays the item's clip when its object turns available, and again on a timer if a timeout is set.
 * Play raises `_isAnimated` and the replay's callback lowers it, which keeps OnUpdate from
 * starting a pass during another.
 */
#include "interactables/components/animation/forward_item_animator.h"

#include "engine/animation/figure_player.h"
#include "engine/animation/figure_renderer.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/idle_timeouts.h"
#include "interactables/framework/object_signals.h"

namespace Game {

void ForwardItemAnimator::Describe(Fields& fields) {
    fields("Animation", Animation);
    fields("IdleTimeout", IdleTimeout);
}

void ForwardItemAnimator::Construct() {
    if (Animation == nullptr) {
        Animation = Object().GetComponentInChildren<FigureRenderer>(Inactive::Include);
    }
    // The default timeout of -1 leaves this false, so the clip then plays only on a signal.
    _isRestart = IdleTimeout > 0;
    // Without a figure nothing is subscribed, so `_isAviability` stays false and Play is never
    // reached.
    if (Animation != nullptr) {
        _isInit = true;
        _signalBus->Subscribe(this, &ForwardItemAnimator::OnAviabilityChanged);
    }
}

void ForwardItemAnimator::OnCreate() {
    _replay.Attach(this, Animation, [this] {
        _replay.Rewind(0);
        _isAnimated = false;
    });
    _timer.Restart(IdleTimeouts::FirstWait(IdleTimeout));
}

void ForwardItemAnimator::OnStart() {
    if (Animation == nullptr) {
        return;
    }
    if (TrackHandle entry = Animation->GetCurrent(0)) {
        entry->SetTime(StartTime);
        entry->TimeScale = 0;
    }
}

void ForwardItemAnimator::OnUpdate() {
    // Tick stands last on purpose: the timer is not ticked while the item is unavailable or in the
    // middle of a pass.
    if (_isInit && _isRestart && !_isAnimated && _isAviability && _timer.Tick()) {
        Play();
    }
}

void ForwardItemAnimator::OnAviabilityChanged(const AviabilityChangedSignal& /*signal*/) {
    // The signal's content is not read: each one flips the flag, which starts as false, so the
    // first makes the item available and the second takes that back.
    _isAviability = !_isAviability;
    if (_isAviability) {
        Play();
    }
}

void ForwardItemAnimator::Play() {
    _replay.Play(PlaySpeed);
    _isAnimated = true;
}

const ComponentType<ForwardItemAnimator> forwardItemAnimatorType;

}  // namespace Game
