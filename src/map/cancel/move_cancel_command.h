#pragma once

#include "map/cancel/cancel_command.h"

namespace Game {

/// Stops a worker that was sent walking, for ten seconds after the order.
class MoveCancelCommand : public CancelCommand {
public:
    explicit MoveCancelCommand(IWorker* worker);

    void Tick() override;
    bool IsPossible() const override { return _isPossible; }
    void Execute() override { FreeWorker(); }

private:
    double _createTime;
    bool _isPossible = true;
};

}  // namespace Game
