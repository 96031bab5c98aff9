#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

struct DialogueWindowChangedSignal;

/// Hides its object, and keeps taps off it, while a story dialogue shows.
// TODO: put it on the event windows, and the level HUD pieces, that a dialogue must not show with, once the event
// windows exist and a canvas group over the bonus row no longer keeps the tutorial's bonus lesson from its slot.
class DialogueHiddenComponent final : public Component {
public:
    void OnDialogueWindowChanged(const DialogueWindowChangedSignal& signal);

private:
    void Construct() override;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
