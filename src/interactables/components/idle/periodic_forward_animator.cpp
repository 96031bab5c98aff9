/*
 * Alternates between a frozen entry and a single forward pass. OnUpdate waits for the timer,
 * SetState rewinds and releases the entry, and OnAnimationComplete freezes it again. _isAnimated
 * keeps the timer unticked during a pass, and _isInit guards the steps that need a figure.
 */
#include "interactables/components/idle/periodic_forward_animator.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"

namespace Game {

namespace {

constexpr float RestFrame = 1;
constexpr float PlaySpeed = 1.1f;

}  // namespace

void PeriodicForwardAnimator::Describe(Fields& fields) {
    fields("Animation", Animation);
    fields("IdleTimeout", IdleTimeout);
}

void PeriodicForwardAnimator::Construct() {
    // Settled once here: raising IdleTimeout above 0 later does not start the prop.
    _isRestart = IdleTimeout > 0;
    if (Animation == nullptr) {
        Animation = Object().GetComponentInChildren<FigurePlayer>(Inactive::Include);
    }
    _isInit = Animation != nullptr;
}

void PeriodicForwardAnimator::OnCreate() {
    if (_isInit) {
        // The extra spreads the first passes of props created together. With IdleTimeout 10 the
        // draw is 5 to 10 and the extra 0 to 10, so the first wait is 5 to 20 seconds.
        RestartTimer(IdleTimeout > 0 ? Random::Range(0.0f, IdleTimeout) : 0);
    }
}

void PeriodicForwardAnimator::OnStart() {
    if (!_isInit) {
        return;
    }
    if (const TrackHandle entry = Animation->GetCurrent()) {
        entry->SetTime(RestFrame);
        entry->TimeScale = 0;
    }
}

void PeriodicForwardAnimator::OnUpdate() {
    if (!_isInit || !_isRestart || _isAnimated || _gameManager->GetCurrentState() != GameState::Gameplay ||
        _gamePauseManager->IsPaused()) {
        return;
    }
    if (_timer.Tick()) {
        SetState();
    }
}

void PeriodicForwardAnimator::RestartTimer(float extra) {
    _timer.Restart(Random::Range(IdleTimeout * 0.5f, IdleTimeout) + extra);
}

void PeriodicForwardAnimator::SetState() {
    // Kept in the field so that OnAnimationComplete works on the very entry that was started.
    _entry = Animation->GetCurrent();
    if (!_entry) {
        return;
    }
    _entry->SetTime(SkeletonEntry::Rewound);
    _entry->TimeScale = PlaySpeed;
    _entry->OnComplete.Add(this, &PeriodicForwardAnimator::OnAnimationComplete);
    _isAnimated = true;
}

void PeriodicForwardAnimator::OnAnimationComplete() {
    _entry->SetTime(SkeletonEntry::Rewound);
    _entry->TimeScale = 0;
    // SetState adds the handler for each pass; left in place, handlers would pile up on the same
    // entry.
    _entry->OnComplete.Remove(this, &PeriodicForwardAnimator::OnAnimationComplete);
    _isAnimated = false;
}

const ComponentType<PeriodicForwardAnimator> periodicForwardAnimatorType;

}  // namespace Game
