#pragma once

#include <vector>

#include "interactables/framework/forward_state_controller.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

/// A state that the controller goes to when the chosen resource is its kind, once.
struct StateResourceDependencyPair {
    BaseState* State = nullptr;
    EResourceType ResourceType = EResourceType::Food;
    bool IsComplete = false;

    void Describe(Fields& fields);
};

/// A forward controller whose next state depends on a resource chosen elsewhere: it goes to the state paired with
/// that resource, through exactly one further state, and then on from `FirstNonChoosableState`. Each pair is chosen at
/// most once.
class SpawnTargetResourcesController final : public ForwardStateController {
public:
    std::vector<StateResourceDependencyPair> SpawnResourcesPairs;
    int FirstNonChoosableState = 0;
    /// Set by the tap that chose it.
    EResourceType TargetResource = EResourceType::Food;

    void Describe(Fields& fields) override;
    void NextState() override;

private:
    bool IsPaired(const IState* state) const;
    /// The index of the state in the controller's list; -1 when it is not there.
    int IndexOf(const IState* state) const;
};

}  // namespace Game
