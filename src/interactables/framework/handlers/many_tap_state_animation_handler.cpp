/*
 * Turns the tap bar's signals into clips on a figure. The started and the updated signal both lead
 * to Show, which drops those sent for another state and uses the count of taps as an index into
 * the clip list.
 */
#include "interactables/framework/handlers/many_tap_state_animation_handler.h"

#include "engine/animation/figure_renderer.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/tap_bar_signals.h"

namespace Game {

void ManyTapStateAnimationHandler::Describe(Fields& fields) {
    fields("_animation", _animation);
    fields("_animationOrder", _animationOrder);
}

void ManyTapStateAnimationHandler::Construct() {
    if (_animation == nullptr) {
        _animation = Object().GetComponent<FigureRenderer>();
    }
    // Inactive parents are searched too, so the state is found even while its object is switched
    // off.
    _parentBaseSate = Object().GetComponentInParent<BaseState>(Inactive::Include);
    _signalBus->Subscribe(this, &ManyTapStateAnimationHandler::OnBarStarted);
    _signalBus->Subscribe(this, &ManyTapStateAnimationHandler::OnBarUpdated);
}

void ManyTapStateAnimationHandler::OnBarStarted(const TapableBarStartedSignal& signal) {
    Show(signal.ManyInteractState, signal.Value);
}

void ManyTapStateAnimationHandler::OnBarUpdated(const TapableBarUpdatedSignal& signal) {
    Show(signal.ManyInteractState, signal.Value);
}

void ManyTapStateAnimationHandler::Show(const BaseState* state, int value) {
    // Without the null test on the signal's state, a null there would match a parent state that
    // was not found.
    if (state == nullptr || state != _parentBaseSate || _animation == nullptr) {
        return;
    }
    // The designer lists one clip for every count; a count beyond the list keeps the clip that plays.
    if (value < 0 || value >= static_cast<int>(_animationOrder.size())) {
        // With four clips, counts 0 to 3 each play one, and a count of 4 changes nothing.
        return;
    }
    _animation->Play(_animationOrder[value], true);
}

void ManyTapStateAnimationHandler::OnDestroy() {
    _signalBus->UnsubscribeAll(this);
}

const ComponentType<ManyTapStateAnimationHandler> manyTapStateAnimationHandlerType;

}  // namespace Game
