#pragma once

#include "interactables/framework/handlers/input_handler.h"

namespace Game {

/// The tap of an object that takes a dropped worker: in that state a tap sends the best free worker to drop itself in;
/// otherwise it is an ordinary tap.
class DroppableInputHandler final : public InputHandler {
protected:
    void OnInputDown(SceneObject* target, bool isPriority) override;
    void OnInputOver(SceneObject* target) override;
};

}  // namespace Game
