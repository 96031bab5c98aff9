#pragma once

#include <memory>

// The cancel stack's signal, on the level scene's bus.

namespace Game {

class CancelCommand;

/// A new undo record, fully made; the cancel manager puts it on top of its stack.
struct CancelCommandCreatedSignal {
    std::shared_ptr<CancelCommand> Command;
};

}  // namespace Game
