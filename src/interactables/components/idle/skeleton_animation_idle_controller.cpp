/*
 * Treats the clip that is current at start as the resting one and interrupts it with random clips
 * from _trackList. OnCreate finds the figure and draws the first pause, OnStart records the
 * resting clip's name, and OnUpdate calls StartIdle when the timer is due. StartIdle is virtual,
 * so a derived class can add to it.
 */
#include "interactables/components/idle/skeleton_animation_idle_controller.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "level/states/game_pause_manager.h"

namespace Game {

void SkeletonAnimationIdleController::Describe(Fields& fields) {
    fields("_maxTimeout", _maxTimeout);
    fields("_minTimeout", _minTimeout);
    fields("_trackList", _trackList);
    fields("_onStart", _onStart);
}

void SkeletonAnimationIdleController::OnCreate() {
    _skeletonAnimation = Object().GetComponent<FigurePlayer>();
    _timer.Restart(GetTimeout());
}

void SkeletonAnimationIdleController::OnStart() {
    if (_skeletonAnimation == nullptr) {
        return;
    }
    if (const TrackHandle entry = _skeletonAnimation->GetCurrent()) {
        SkeletonEntry::JumpToRandomTime(*entry);
        // StartIdle uses this name both to tell whether the prop rests and to queue the rest after
        // an idle, so it must be recorded before the first call.
        _emptyAnimation = entry->GetName();
    }
    if (_onStart) {
        StartIdle();
        _timer.Restart(GetTimeout());
    }
}

void SkeletonAnimationIdleController::OnUpdate() {
    if (_skeletonAnimation == nullptr || _gamePauseManager->IsPaused()) {
        return;
    }
    if (_timer.Tick() && !_trackList.empty()) {
        // A new pause is drawn even if StartIdle skips, so a clip that overruns its pause costs
        // one turn.
        StartIdle();
        _timer.Restart(GetTimeout());
    }
}

void SkeletonAnimationIdleController::StartIdle() {
    const TrackHandle entry = _skeletonAnimation != nullptr ? _skeletonAnimation->GetCurrent() : nullptr;
    // If the rest is "sway" and "hop" is playing, the names differ and "hop" is left to finish.
    if (!entry || _trackList.empty() || entry->GetName() != _emptyAnimation) {
        return;
    }
    SkeletonEntry::PlayRandomIdle(*_skeletonAnimation, _trackList, _emptyAnimation);
}

float SkeletonAnimationIdleController::GetTimeout() const {
    return Random::Range(_minTimeout, _maxTimeout);
}

const ComponentType<SkeletonAnimationIdleController> skeletonAnimationIdleControllerType;

}  // namespace Game
