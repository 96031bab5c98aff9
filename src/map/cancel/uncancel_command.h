#pragma once

#include "map/cancel/cancel_command.h"

namespace Game {

/// An order that cannot be taken back; it stands on the stack so that the bonus skips it.
class UncancelCommand final : public CancelCommand {
public:
    using CancelCommand::CancelCommand;

    bool IsPossible() const override { return false; }
};

}  // namespace Game
