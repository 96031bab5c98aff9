#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

class IFastResetProvider;

/// Puts the object back to its first state as soon as it allows it.
///
///     - ResetObjectProvider: {TargetObject: ../Objects/puzzle}
class ResetObjectProvider final : public GraphAction {
public:
    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    Weak<SceneObject> _object;
};

}  // namespace Game
