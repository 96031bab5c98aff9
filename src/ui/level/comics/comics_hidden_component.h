#pragma once

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

struct ComicsCloseSignal;
struct ComicsOpenSignal;

/// Hides its object, and keeps taps off it, while a comic bubble shows.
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
