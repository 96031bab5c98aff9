#pragma once

#include "map/cancel/move_cancel_command.h"

namespace Game {

/// Sends back a worker that was added to an object, for ten seconds after the order.
class AdditionalWorkerCancelCommand final : public MoveCancelCommand {
public:
    using MoveCancelCommand::MoveCancelCommand;
};

}  // namespace Game
