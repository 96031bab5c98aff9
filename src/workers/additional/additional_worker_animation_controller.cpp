/*
 * Sets the figure's facing from its animation state on each tick; states other than Staying and
 * Moving leave the facing alone.
 */
#include "workers/additional/additional_worker_animation_controller.h"

#include "workers/i_worker_view.h"

namespace Game {

void AdditionalWorkerAnimationController::Tick() {
    if (GetState() == EAIAnimationState::Staying) {
        GetView().SetDirection(eDirection::Bottom);
    } else if (GetState() == EAIAnimationState::Moving) {
        FaceMoveDirection();
    }
}

}  // namespace Game
