#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Game {

struct GameCanvasFullScreenFadeEffectSignal;
struct GamePauseChangedSignal;

/// The full-screen picture of the level canvas: it fades in, waits and fades out, and holds still while the game is
/// paused. A new flash ends the running one at once.
class GameCanvasFullScreenFadeEffect final : public Component {
public:
    void CanvasGroupFadeProccess(const GameCanvasFullScreenFadeEffectSignal& signal);
    void ForceCompleteProccess();

    void Construct() override;

private:
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    Engine::Image* _image = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::TweenSequence _sequence;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
