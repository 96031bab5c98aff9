#include "interactables/kinds/taps/many_tap_controller.h"

#include "engine/scene/component_type.h"
#include "interactables/kinds/taps/finish_target_tap_state.h"

namespace Game {

void ManyTapController::OnInteractionFinished(int multiplier) {
    // That state moves the object on by itself.
    if (auto* rounds = dynamic_cast<FinishTargetTapState*>(GetCurrentState())) {
        if (rounds->IsInteractaion()) {
            rounds->OnInteractionFinished(multiplier);
        }
        return;
    }
    if (auto* series = dynamic_cast<ManyTapState*>(GetCurrentState())) {
        series->OnInteractionFinished(multiplier);
        if (series->IsInteractaion()) {
            return;
        }
    }
    // The forward finish hands the completed state the finishing tap once more before it moves on.
    ForwardStateController::OnInteractionFinished(multiplier);
}

const ComponentType<ManyTapController> manyTapControllerType;

}  // namespace Game
