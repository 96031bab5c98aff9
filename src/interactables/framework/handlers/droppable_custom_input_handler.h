#pragma once

#include "interactables/framework/handlers/input_handler.h"

namespace Game {

struct InputPreDownSignal;

/// The press on a hidden object that takes a dropped worker: a press while a worker of its kind is dragged drops it
/// there, and a refused drop ends the drag when the press is released. Taps do nothing.
class DroppableCustomInputHandler final : public InputHandler {
protected:
    void Initialize() override;
    void OnInputDown(SceneObject* target, bool isPriority) override;
    void OnWorkerDraged(IAIFacade* facade) override;

private:
    void OnInputPreDown(const InputPreDownSignal& signal);
    void OnInputUp();

    bool _cancelDrag = false;
};

}  // namespace Game
