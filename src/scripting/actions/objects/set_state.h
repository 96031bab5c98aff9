#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

class StateController;

/// Puts a level object into one of its states, and finishes. A number out of range is ignored; with
/// `CheckAviabilityObject`, so is an object that is off the roads or not tappable.
class SetState final : public GraphAction {
public:
    GraphParam<SceneObject*> Target;
    GraphParam<int> TargetState = 0;
    bool CheckAviabilityObject = false;

    void Describe(Fields& fields) override;
    void OnEnter() override;

private:
    /// The object's current state stands on the roads.
    static bool IsAttached(const StateController& controller);
};

}  // namespace Game
