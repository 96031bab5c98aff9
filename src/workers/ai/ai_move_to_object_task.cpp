/*
 * Walks a worker to a scene object by handing the route to its movement controller and polling it
 * until it stops moving. The step holds only a pointer to the target and does not own it.
 */
#include "workers/ai/ai_move_to_object_task.h"

#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"

namespace Game {

AIMoveToObjectTask::AIMoveToObjectTask(Engine::SceneObject& target, float moveType, bool inclusive)
    : _target(&target), _moveType(moveType), _inclusive(inclusive) {}

void AIMoveToObjectTask::Start(IAIFacade& worker) {
    SetRunning(true);
    IAIAnimationController& animation = worker.GetAnimationController();
    animation.SetState(EAIAnimationState::Moving, false);
    animation.SetMoveType(_moveType);
    worker.GetMovementController().MoveTo(*_target, _inclusive);
}

bool AIMoveToObjectTask::Tick(IAIFacade& worker) {
    return !worker.GetMovementController().IsMoving();
}

void AIMoveToObjectTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    // Drops any path that is left, so a step stopped midway does not leave the worker walking.
    worker.GetMovementController().Reset();
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

}  // namespace Game
