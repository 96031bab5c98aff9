#include "workers/ai/ai_move_to_ticket_task.h"

#include <utility>

#include "workers/ai/ai_worker_access.h"

namespace Game {

AIMoveToTicketTask::AIMoveToTicketTask(Engine::Vector3 target, float distance, float moveType, bool inclusive,
                                       std::function<void()> callback)
    : AIMoveToPositionTask(target, moveType, inclusive), _distance(distance), _callback(std::move(callback)) {}

bool AIMoveToTicketTask::Tick(IAIFacade& worker) {
    // Before the arrival test, so that the call can come in the frame the walk ends.
    if (!_isClose) {
        const float distance = Engine::Distance(AIWorkerAccess::GetWorkerPosition(worker).XY(), GetTarget().XY());
        if (_distance > distance) {
            _isClose = true;
            if (_callback) {
                _callback();
            }
        }
    }
    return AIMoveToPositionTask::Tick(worker);
}

}  // namespace Game
