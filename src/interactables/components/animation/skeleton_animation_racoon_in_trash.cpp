/*
 * Plays a start clip once and then loops an idle clip; if so configured, a victory brings the
 * start clip back as a loop. Construct does the setup, and the signal handler is its only
 * follow-up.
 */
#include "interactables/components/animation/skeleton_animation_racoon_in_trash.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"

namespace Game {

void SkeletonAnimationRacoonInTrash::Describe(Fields& fields) {
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("StartAnim", StartAnim);
    fields("IdleAnim", IdleAnim);
    fields("PlayStartAnimOnWin", PlayStartAnimOnWin);
}

void SkeletonAnimationRacoonInTrash::Construct() {
    // A figure set in the data is kept; if none is found either, the clips are skipped.
    if (SkeletalAnimation == nullptr) {
        SkeletalAnimation = Object().GetComponent<FigurePlayer>();
    }
    if (SkeletalAnimation != nullptr) {
        SkeletalAnimation->Play(StartAnim);
        // Queued, not played, so that the idle loop waits for the start clip to finish.
        SkeletalAnimation->Queue(IdleAnim, true);
    }
    // Without the flag no signal is heard, and the idle loop is the last clip this component asks
    // for.
    if (PlayStartAnimOnWin) {
        _signalBus->Subscribe(this, &SkeletonAnimationRacoonInTrash::OnGameStateChanged);
    }
}

void SkeletonAnimationRacoonInTrash::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The subscription does not depend on a figure being found, hence the null check. Nothing here
    // goes back to the idle clip after a victory.
    if (signal.NewGameState == GameState::Victory && SkeletalAnimation != nullptr) {
        SkeletalAnimation->Play(StartAnim, true);
    }
}

const ComponentType<SkeletonAnimationRacoonInTrash> skeletonAnimationRacoonInTrashType;

}  // namespace Game
