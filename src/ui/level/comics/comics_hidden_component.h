#pragma once

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

struct ComicsCloseSignal;
struct ComicsOpenSignal;

/// Hides its object, and keeps taps off it, while a comic bubble shows.
// TODO: put it on the level HUD pieces that a bubble must not show with, once a canvas group over the bonus row no
// longer keeps the tutorial's bonus lesson from reaching its slot.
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
