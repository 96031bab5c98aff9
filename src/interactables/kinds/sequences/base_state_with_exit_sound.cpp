/*
 * Takes the track entry that the figure holds at Init and from then on runs and freezes it through
 * its time scale. Init has to come before Enter; without a figure or an entry, only the animation
 * steps are skipped.
 */
#include "interactables/kinds/sequences/base_state_with_exit_sound.h"

#include "engine/animation/figure_player.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

constexpr float HopHeight = 0.3f;
// Seconds for each half, so a whole hop takes 0.25.
constexpr float HopSeconds = 0.125f;
/// Its pass ends just before the clip does, so that a frozen figure never shows the clip's closing frame.
constexpr float EndTrim = 0.001f;

}  // namespace

void BaseStateWithExitSound::Init() {
    BaseState::Init();
    if (FigurePlayer* animator = GetAnimator()) {
        _trackEntry = animator->GetCurrent();
        if (_trackEntry) {
            _trackEntry->End -= EndTrim;
        }
    }
}

void BaseStateWithExitSound::Enter() {
    BaseState::Enter();
    if (_trackEntry) {
        _trackEntry->TimeScale = 1;
        _trackEntry->SetTime(0);
    }
}

void BaseStateWithExitSound::Exit() {
    BaseState::Exit();
    PlaySound(AudioSettings.Finish);
    if (_trackEntry) {
        // The entry is kept rather than dropped, so the pose stays and the next Enter can rewind
        // it.
        _trackEntry->TimeScale = 0;
    }
}

void BaseStateWithExitSound::Jump() {
    // A hop begun in mid-air would take the raised height for the rest height and leave the object
    // too high.
    if (_jump.IsActive()) {
        return;
    }
    if (_isInteractaion) {
        PlaySound(AudioSettings.Interaction);
    }
    SceneObject* object = &Object();
    const float rest = object->GetLocalPosition().Y;
    _jump = Tweens::Sequence(this)
                .Append(Tweens::LocalMoveY(this, object, rest + HopHeight, HopSeconds))
                .Append(Tweens::LocalMoveY(this, object, rest, HopSeconds));
}

const ComponentType<BaseStateWithExitSound> baseStateWithExitSoundType;

}  // namespace Game
