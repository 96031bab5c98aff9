/*
 * Picks the object's next state from TargetResource, and leads every branch back to the common
 * states that begin at FirstNonChoosableState. NextState first handles the way out of a branch,
 * then plain forward steps, and only then makes a choice and uses up its pair.
 */
#include "interactables/framework/handlers/spawn_target_resources_controller.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/base_state.h"

namespace Game {

void StateResourceDependencyPair::Describe(Fields& fields) {
    fields("State", State);
    fields("ResourceType", ResourceType);
    fields("IsComplete", IsComplete);
}

void SpawnTargetResourcesController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("SpawnResourcesPairs", SpawnResourcesPairs);
    fields("FirstNonChoosableState", FirstNonChoosableState);
    fields("TargetResource", TargetResource);
}

bool SpawnTargetResourcesController::IsPaired(const IState* state) const {
    // Pairs without a state are skipped, so a null state never counts as paired.
    return std::ranges::any_of(SpawnResourcesPairs, [state](const StateResourceDependencyPair& pair) {
        return pair.State != nullptr && static_cast<const IState*>(pair.State) == state;
    });
}

int SpawnTargetResourcesController::IndexOf(const IState* state) const {
    const std::vector<IState*>& states = GetStates();
    const auto found = std::ranges::find(states, state);
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

// With pairs at indexes 1 and 3 and FirstNonChoosableState 5, choosing the second pair at index 0
// leads to 3, then 4, then 5. The first test looks at the list neighbour and not at the path
// taken, so paired states must not be adjacent: the second of them would skip its own further
// state.
void SpawnTargetResourcesController::NextState() {
    const int current = GetCurrentStateIndex();
    // The one state after a chosen state leads back to the common road.
    if (current > 0 && IsPaired(GetStates()[current - 1])) {
        SetState(FirstNonChoosableState);
        return;
    }
    if (IsPaired(GetCurrentState()) || current > FirstNonChoosableState) {
        ForwardStateController::NextState();
        return;
    }
    // The first unused match in list order wins, so two pairs of one resource are used one after
    // the other.
    const auto chosen = std::ranges::find_if(SpawnResourcesPairs, [this](const StateResourceDependencyPair& pair) {
        return pair.ResourceType == TargetResource && !pair.IsComplete;
    });
    // The end test must come first, as there is no pair to read behind it. A pair without a state
    // also leads to the common states, and is not marked as used.
    if (chosen == SpawnResourcesPairs.end() || chosen->State == nullptr) {
        SetState(FirstNonChoosableState);
        return;
    }
    // A pair whose state belongs to another object is used up where the object stands.
    const int index = IndexOf(chosen->State);
    if (index >= 0) {
        SetState(index);
    }
    chosen->IsComplete = true;
}

const ComponentType<SpawnTargetResourcesController> spawnTargetResourcesControllerType;

}  // namespace Game
