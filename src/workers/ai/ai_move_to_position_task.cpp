/*
 * Walks a worker to a fixed point, with two variants that run a callback when the step stops. The
 * movement controller does the walking, and Tick only asks whether it still moves. Both variants
 * run their callback first and the shared stop last, so the callback still sees the walk as it
 * was.
 */
#include "workers/ai/ai_move_to_position_task.h"

#include <utility>

#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"

namespace Game {

namespace {

/// Shorter than this, a move vector means the worker stands.
constexpr float StandingSquaredLength = 9.99999944e-11f;

}  // namespace

AIMoveToPositionTask::AIMoveToPositionTask(Engine::Vector3 target, float moveType, bool inclusive)
    : _target(target), _moveType(moveType), _inclusive(inclusive) {}

void AIMoveToPositionTask::Start(IAIFacade& worker) {
    SetRunning(true);
    worker.GetMovementController().MoveTo(_target, _inclusive);
    IAIAnimationController& animation = worker.GetAnimationController();
    animation.SetState(EAIAnimationState::Moving, false);
    animation.SetMoveType(_moveType);
}

bool AIMoveToPositionTask::Tick(IAIFacade& worker) {
    return !worker.GetMovementController().IsMoving();
}

void AIMoveToPositionTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    worker.GetMovementController().Reset();
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

// Inclusive is fixed to false here, so the walk does not go on from the target's way point onto
// the point itself.
AIMoveToPositionWithCancelCallbackTask::AIMoveToPositionWithCancelCallbackTask(Engine::Vector3 target, float moveType,
                                                                               AIWorkerAction cancelCallback)
    : AIMoveToPositionTask(target, moveType, false), _cancelCallback(std::move(cancelCallback)) {}

void AIMoveToPositionWithCancelCallbackTask::Stop(IAIFacade& worker) {
    // Must be read before the shared stop resets the controller. The vector has length 1 under way
    // and 0 when standing, so the tiny limit separates the two.
    const bool isUnderWay = worker.GetMovementController().GetMoveVector().SquaredLength() >= StandingSquaredLength;
    if (isUnderWay && _cancelCallback) {
        _cancelCallback(worker);
    }
    AIMoveToPositionTask::Stop(worker);
}

AIMoveToPositionWithStopCallbackTask::AIMoveToPositionWithStopCallbackTask(Engine::Vector3 target, float moveType,
                                                                           AIWorkerAction stopCallback)
    : AIMoveToPositionTask(target, moveType, false), _stopCallback(std::move(stopCallback)) {}

void AIMoveToPositionWithStopCallbackTask::Stop(IAIFacade& worker) {
    if (_stopCallback) {
        // A path or animation that the callback sets directly on the worker does not last, as the
        // shared stop resets both right after.
        _stopCallback(worker);
    }
    AIMoveToPositionTask::Stop(worker);
}

}  // namespace Game
