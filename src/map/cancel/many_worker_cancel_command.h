#pragma once

#include "map/cancel/cancel_command.h"

namespace Game {

/// Takes one worker back from an object that several workers share; the others go on.
class ManyWorkerCancelCommand final : public CancelCommand {
public:
    using CancelCommand::CancelCommand;

    void Execute() override { FreeWorker(); }
};

}  // namespace Game
