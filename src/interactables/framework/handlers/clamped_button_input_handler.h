#pragma once

#include "interactables/framework/handlers/input_handler.h"

namespace Game {

/// The tap of a clamped button: a tap presses it, the next releases it at once, however soon and however its task
/// was made.
class ClampedButtonInputHandler final : public InputHandler {
protected:
    void OnInputDown(SceneObject* target, bool isPriority) override;
};

}  // namespace Game
