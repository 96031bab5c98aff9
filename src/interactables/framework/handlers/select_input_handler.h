#pragma once

#include "interactables/framework/handlers/input_handler.h"

namespace Game {

/// The tap of a select object: it makes the object's task once, and a later tap neither raises nor cancels it.
class SelectInputHandler final : public InputHandler {
protected:
    void OnInputDown(SceneObject* target, bool isPriority) override;
};

}  // namespace Game
