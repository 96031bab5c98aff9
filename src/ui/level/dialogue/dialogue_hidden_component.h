#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

struct DialogueWindowChangedSignal;

/// Hides its object, and keeps taps off it, while a story dialogue shows: the level's panels and the event windows.
class DialogueHiddenComponent final : public Component {
public:
    void OnDialogueWindowChanged(const DialogueWindowChangedSignal& signal);

private:
    void Construct() override;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
