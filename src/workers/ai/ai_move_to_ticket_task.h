#pragma once

#include <functional>

#include "workers/ai/ai_move_to_position_task.h"

namespace Game {

/// A walk to a point that calls back once, as soon as the worker is nearer than a distance: a ticket state lets the
/// player act before the worker has arrived.
class AIMoveToTicketTask final : public AIMoveToPositionTask {
public:
    using Factory = AIMoveToTicketTaskFactory;

    AIMoveToTicketTask(Engine::Vector3 target, float distance, float moveType, bool inclusive,
                       std::function<void()> callback);

    bool Tick(IAIFacade& worker) override;

private:
    float _distance;
    std::function<void()> _callback;
    bool _isClose = false;
};

}  // namespace Game
