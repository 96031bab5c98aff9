/*
 * Turns the shrinking remainder of an accumulator's cost into single steps of a figure's
 * animation. The cost is remembered when the level enters `BoosterApplying`; each later state
 * change compares what is still to be sent with that memory, plays the clip of the latest unit
 * sent if the count differs, and stores the new remainder. State changes that come before that
 * game state are ignored, because there is nothing yet to compare with.
 */
#include "interactables/kinds/accumulators/accumulator_step_animation_handler.h"

#include <stdexcept>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "level/states/game_state_signals.h"

namespace Game {

void AccumulatorStepAnimationHandler::Describe(Fields& fields) {
    fields("_animationNameSequence", _animationNameSequence);
}

void AccumulatorStepAnimationHandler::Construct() {
    _skeletonAnimation = Object().GetComponent<Engine::FigurePlayer>();
    if (_skeletonAnimation != nullptr) {
        _skeletonAnimation->TimeScale = 0;
    }
    _parent = AccumulatorHandlerParent::Find(*this, "AccumulatorStepAnimationHandler");
    // The clip is chosen from a single count, so a second kind of resource would have no place in
    // the sequence.
    if (_parent.TargetResources.size() != 1) {
        throw std::invalid_argument("AccumulatorStepAnimationHandler TargetResources exists more then 1 type");
    }
    if (_parent.TargetResources[0].ResourceCount != static_cast<int>(_animationNameSequence.size())) {
        throw std::invalid_argument(
            "AccumulatorStepAnimationHandler _targetResources[0].ResourceCount != _animationNameSequence.Length");
    }
    _signalBus->Subscribe<StateChangedSignal>(this, [this] { OnStateChanged(); });
    _signalBus->Subscribe(this, &AccumulatorStepAnimationHandler::OnGameStateChanged);
}

void AccumulatorStepAnimationHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::BoosterApplying) {
        return;
    }
    _lastResources = _parent.State->GetCostResources();
    _isInit = true;
}

void AccumulatorStepAnimationHandler::OnStateChanged() {
    // The object may be in another of its states, whose changes say nothing about this cost.
    if (!_isInit || _stateController->GetCurrentState() != _parent.State) {
        return;
    }
    const ResourceStacks toSend = _parent.State->GetCostResources();
    // A step index outside the sequence throws from `at`; it is logged here, and the remainder is
    // still stored, so the next change is compared with the current count.
    try {
        PlayStepFor(toSend);
    } catch (const std::exception& failure) {
        Log::TraceWarningFormat(GameLogTag::Behaviour, "{0}", failure.what());
    }
    _lastResources = toSend;
}

void AccumulatorStepAnimationHandler::PlayStepFor(const ResourceStacks& toSend) {
    const ResourceStack& target = _parent.TargetResources[0];
    if (_lastResources.empty() || _lastResources[0].ResourceType != target.ResourceType) {
        return;
    }
    // An empty list means that everything has been sent.
    const int left = toSend.empty() ? 0 : toSend[0].ResourceCount;
    if (left == _lastResources[0].ResourceCount || _skeletonAnimation == nullptr) {
        return;
    }
    // With a cost of 5 and 3 left, the index is 5 - 3 - 1 = 1, the second clip; with none left it
    // is 4, the last. Two units sent at once play only the later one's clip.
    const std::string& step = _animationNameSequence.at(target.ResourceCount - left - 1);
    _skeletonAnimation->TimeScale = 1;
    _skeletonAnimation->Play(step, false);
}

const ComponentType<AccumulatorStepAnimationHandler> accumulatorStepAnimationHandlerType;

}  // namespace Game
