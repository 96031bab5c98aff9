/*
 * Plays random idles with a sound, and ticks its timer only while IsDue holds. OnStart records the
 * current clip as the rest, OnUpdate waits for the timer, and StartIdle starts the clip and its
 * sound together. The state is looked up among the parents once in OnCreate; if there is none,
 * IsDue stays false and no idle comes from OnUpdate.
 */
#include "interactables/components/idle/skeleton_animation_idle_with_audio_controller.h"

#include "engine/animation/figure_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_pause_manager.h"
#include "level/sublevels/sub_level_manager.h"

namespace Game {

void SkeletonAnimationIdleWithAudioController::Describe(Fields& fields) {
    fields("_maxTimeout", _maxTimeout);
    fields("_minTimeout", _minTimeout);
    fields("_trackList", _trackList);
}

void SkeletonAnimationIdleWithAudioController::OnCreate() {
    _skeletonAnimation = Object().GetComponent<FigurePlayer>();
    _baseState = Object().GetComponentInParent<BaseState>(Inactive::Include);
    _timer.Restart(GetTimeout());
}

void SkeletonAnimationIdleWithAudioController::OnStart() {
    if (_skeletonAnimation == nullptr) {
        return;
    }
    if (const TrackHandle entry = _skeletonAnimation->GetCurrent()) {
        SkeletonEntry::JumpToRandomTime(*entry);
        _emptyAnimation = entry->GetName();
    }
}

bool SkeletonAnimationIdleWithAudioController::IsDue() const {
    // The null check comes first because the sub-level test dereferences _baseState.
    return _baseState != nullptr && _stateController->GetCurrentState() == _baseState &&
           _subLevelManager->GetSubLevelType() == _baseState->GetCurrentSubLevel() && !_gamePauseManager->IsPaused();
}

void SkeletonAnimationIdleWithAudioController::OnUpdate() {
    if (_skeletonAnimation == nullptr || !IsDue()) {
        return;
    }
    // Time spent in another state or sub-level, or in a pause, does not count: 4 seconds left on
    // leaving are still 4 on return.
    if (_timer.Tick() && !_trackList.empty()) {
        StartIdle();
        _timer.Restart(GetTimeout());
    }
}

// The figure, _baseState and a non-empty _trackList must be there, which OnUpdate ensures before
// it calls. The clip in progress is not looked at, so a call during an idle replaces that idle.
void SkeletonAnimationIdleWithAudioController::StartIdle() {
    SkeletonEntry::PlayRandomIdle(*_skeletonAnimation, _trackList, _emptyAnimation);
    // The sound is optional; a state without one still gets the clip.
    if (_baseState->AudioSettings.Special1) {
        _audioManager->Play(_baseState->AudioSettings.Special1);
    }
}

float SkeletonAnimationIdleWithAudioController::GetTimeout() const {
    return Random::Range(_minTimeout, _maxTimeout);
}

const ComponentType<SkeletonAnimationIdleWithAudioController> skeletonAnimationIdleWithAudioControllerType;

}  // namespace Game
