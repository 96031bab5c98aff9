/*
 * Collects the figures under the object's root once, then on each change of the pause flag either
 * stores their speeds and stops them or puts the stored speeds back. The two lists run in parallel
 * by index.
 */
#include "interactables/framework/skeleton_animation_pause_controller.h"

#include "engine/animation/figure_renderer.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"

namespace Game {

void SkeletonAnimationPauseController::Initialize() {
    _signalBus->Subscribe(this, &SkeletonAnimationPauseController::OnGamePauseChanged);
    // Inactive children count too, because a state's picture is switched off while the state is
    // not current.
    for (FigureRenderer* figure : _transform->GetComponentsInChildren<FigureRenderer>(Inactive::Include)) {
        _skeletonAnimations.push_back(figure);
    }
    _skeletonAnimationTimeScales.assign(_skeletonAnimations.size(), 1);
}

void SkeletonAnimationPauseController::Dispose() {
    _signalBus->Unsubscribe(this, &SkeletonAnimationPauseController::OnGamePauseChanged);
}

void SkeletonAnimationPauseController::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    if (signal.Flag == _isPaused) {
        return;
    }
    _isPaused = signal.Flag;
    for (size_t index = 0; index < _skeletonAnimations.size(); ++index) {
        FigurePlayer& animation = *_skeletonAnimations[index];
        if (_isPaused) {
            // The speed must be saved before it is zeroed: a figure at 1.5 goes to 0 and returns
            // to 1.5.
            _skeletonAnimationTimeScales[index] = animation.TimeScale;
            animation.TimeScale = 0;
        } else {
            animation.TimeScale = _skeletonAnimationTimeScales[index];
        }
    }
}

}  // namespace Game
