#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Waits until the object stands in the light, out of the level's darkness.
///
///     - WaitLightForObject: {TargetObject: ../Objects/lamp}
class WaitLightForObject final : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& /*container*/) override {}
    void Dispose() override { _target = nullptr; }
    void OnEnter() override;
    void OnUpdate() override;

private:
    Weak<SceneObject> _target;
};

}  // namespace Game
