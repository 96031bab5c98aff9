/*
 * Turns the arrived count of each resource kind into a look of that kind's figure. On a change of
 * state the handler takes the target cost it found at construction, subtracts what the provider
 * still needs and hands the difference to the set of that kind. Changes are ignored until the game
 * state BoosterApplying is announced; the refresh made at that moment catches up with whatever
 * arrived before.
 */
#include "interactables/kinds/accumulators/accumulator_animation_handler.h"

#include <stdexcept>

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/accumulators/accumulator_provider.h"
#include "level/states/game_state_signals.h"

namespace Game {

void AnimationResourceSet::Describe(Fields& fields) {
    fields("ResourceType", ResourceType);
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("AnimationList", AnimationList);
}

void AnimationResourceSet::SetAnimation(int animNumber) {
    const std::string owner = SkeletalAnimation != nullptr ? SkeletalAnimation->Object().GetName() : std::string();
    // The list size itself is a valid number because 0 means hidden: with 3 entries, 0 to 3 pass
    // and 4 throws. The check stands before the null test, so a count out of range throws even for
    // a set without a figure.
    if (animNumber < 0 || animNumber > static_cast<int>(AnimationList.size())) {
        throw std::out_of_range(Format("Animation with number {0} on {1}", animNumber, owner));
    }
    if (SkeletalAnimation == nullptr) {
        return;
    }
    if (animNumber == 0) {
        SkeletalAnimation->Object().SetActive(false);
        // Forgetting the look lets the next count above 0 play its clip again, even if it is the
        // one shown before hiding.
        _currentAnim = "---";
        return;
    }
    SkeletalAnimation->Object().SetActive(true);
    const std::string& look = AnimationList[animNumber - 1];
    // A change in one kind refreshes the sets of the others too, and those must not restart their
    // clips.
    if (look == _currentAnim) {
        return;
    }
    SkeletalAnimation->Play(look, false);
    _currentAnim = look;
}

void AccumulatorAnimationHandler::Describe(Fields& fields) {
    fields("_animationResourceSets", _animationResourceSets);
}

void AccumulatorAnimationHandler::Construct() {
    _parent = AccumulatorHandlerParent::Find(*this, "AccumulatorAnimationHandler");
    _signalBus->Subscribe<StateChangedSignal>(this, [this] { OnStateChanged(); });
    _signalBus->Subscribe(this, &AccumulatorAnimationHandler::OnGameStateChanged);
}

void AccumulatorAnimationHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::BoosterApplying) {
        return;
    }
    _isInit = true;
    OnStateChanged();
}

void AccumulatorAnimationHandler::OnStateChanged() {
    if (!_isInit) {
        return;
    }
    const ResourceStacks need = _parent.Provider->GetNeedResources();
    for (const ResourceStack& target : _parent.TargetResources) {
        const auto set = std::ranges::find_if(_animationResourceSets, [&target](const AnimationResourceSet& each) {
            return each.ResourceType == target.ResourceType;
        });
        if (set != _animationResourceSets.end()) {
            // With a target of 5 and 2 still needed this is 3, which plays AnimationList[2]. A
            // kind missing from the needs is complete, so CountOf gives 0 and the full target
            // count is shown.
            set->SetAnimation(target.ResourceCount - CountOf(need, target.ResourceType));
        }
    }
}

const ComponentType<AccumulatorAnimationHandler> accumulatorAnimationHandlerType;

}  // namespace Game
