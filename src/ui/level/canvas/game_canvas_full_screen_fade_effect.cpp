/*
 * Plays a picture over the canvas as one tween sequence on a canvas group's alpha: up to 1, a
 * hold, then down to 0. A fade signal starts the sequence and a pause signal freezes or resumes
 * it, so both handlers work on the one stored handle.
 */
#include "ui/level/canvas/game_canvas_full_screen_fade_effect.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "interactables/components/full_screen_fade_signal.h"
#include "level/states/game_state_signals.h"

namespace Game {

const ComponentType<GameCanvasFullScreenFadeEffect> gameCanvasFullScreenFadeEffectType;

void GameCanvasFullScreenFadeEffect::Construct() {
    _image = Object().GetComponent<Engine::Image>();
    _canvasGroup = Object().GetComponent<Engine::CanvasGroup>();
    _signalBus->Subscribe(this, &GameCanvasFullScreenFadeEffect::CanvasGroupFadeProccess);
    _signalBus->Subscribe(this, &GameCanvasFullScreenFadeEffect::OnGamePauseChanged);
}

void GameCanvasFullScreenFadeEffect::CanvasGroupFadeProccess(const GameCanvasFullScreenFadeEffectSignal& signal) {
    if (_image == nullptr || _canvasGroup == nullptr) {
        return;
    }
    // The old sequence ends before the sprite changes and the handle is overwritten; otherwise it
    // would go on driving the same alpha, out of the pause handler's reach.
    ForceCompleteProccess();
    _image->SetSprite(signal.Sprite);
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Fade(this, _canvasGroup, 1, signal.FadeInDuration))
                    .AppendInterval(signal.FadeWaitDuration)
                    .Append(Tweens::Fade(this, _canvasGroup, 0, signal.FadeOutDuration));
}

void GameCanvasFullScreenFadeEffect::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    _sequence.SetPaused(signal.Flag);
}

void GameCanvasFullScreenFadeEffect::ForceCompleteProccess() {
    _sequence.Complete();
}

}  // namespace Game
