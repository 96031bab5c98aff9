#pragma once

#include "interactables/framework/handlers/multiclick_outline_handler.h"

namespace Game {

class IStateController;

/// The outline of a go-and-get-it object, in either mode of the queue: shown as the multiclick outline is, and green
/// only while a worker can reach a storehouse holding the item and the stock and the workers are there. Other states
/// of the object keep the multiclick rule.
class GoAndGetItOutlineHandler final : public MulticlickOutlineHandler {
protected:
    void CheckOutline() override;

private:
    Inject<IStateController> _stateController;
};

}  // namespace Game
