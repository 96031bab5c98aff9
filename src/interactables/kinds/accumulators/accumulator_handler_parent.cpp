/*
 * Gives a progress handler its surroundings when it is constructed, the state above it and that
 * state's cost, and offers the lookup by kind that handlers use to compare such lists.
 */
#include "interactables/kinds/accumulators/accumulator_handler_parent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/accumulators/accumulator_provider.h"

namespace Game {

AccumulatorHandlerParent AccumulatorHandlerParent::Find(const Component& handler, std::string_view kind) {
    auto* state = handler.Object().GetComponentInParent<BaseState>(Inactive::Include);
    // The cast gives null both when no state was found and when the nearest one is no accumulator,
    // so the check below covers both, and the state is known to exist after it.
    auto* provider = dynamic_cast<IAccumulatorProvider*>(state);
    if (provider == nullptr) {
        const SceneObject* parent = handler.Object().GetParent();
        throw std::runtime_error(std::string(kind) + " " + handler.Object().GetName() + " on " +
                                 (parent != nullptr ? parent->GetName() : std::string()) +
                                 " do not exists IAccumulatorProvider in parent");
    }
    // A state without balance settings yields an empty target list.
    const BalanceSettings* balance = state->GetBalanceSettings();
    return {
        .State = state, .Provider = provider, .TargetResources = balance != nullptr ? balance->Cost : ResourceStacks{}};
}

int CountOf(const ResourceStacks& stacks, EResourceType type) {
    const auto stack =
        std::ranges::find_if(stacks, [type](const ResourceStack& each) { return each.ResourceType == type; });
    return stack != stacks.end() ? stack->ResourceCount : 0;
}

}  // namespace Game
