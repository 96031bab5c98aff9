#pragma once

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

struct ComicsCloseSignal;
struct ComicsOpenSignal;

/// Hides its object, and keeps taps off it, while a comic bubble shows. A tutorial step sends the same signals, so it
/// belongs only on pieces that no step points at: on the bonus row it would hide the very slot that a bonus lesson
/// asks the player to press.
class ComicsHiddenComponent final : public Component {
public:
    void OnComicsOpen(const ComicsOpenSignal& signal);
    void OnComicsClose(const ComicsCloseSignal& signal);

private:
    void Construct() override;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
