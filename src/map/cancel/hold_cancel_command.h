#pragma once

#include "map/cancel/task_cancel_command.h"

namespace Game {

/// Takes back the task of a held button, for ten seconds after the task was made.
class HoldCancelCommand final : public TaskCancelCommand {
public:
    using TaskCancelCommand::TaskCancelCommand;

    void Tick() override;
    bool IsPossible() const override { return _currentTask == nullptr || _isPossible; }

private:
    bool _isPossible = true;
};

}  // namespace Game
