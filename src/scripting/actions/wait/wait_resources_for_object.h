#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class IResourceManager;

/// Waits until the stock covers what the object costs now.
///
///     - WaitResourcesForObject: {TargetObject: ../Objects/stump}
class WaitResourcesForObject final : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<SceneObject*> TargetObject;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    Weak<SceneObject> _target;
    IResourceManager* _resourceManager = nullptr;
};

}  // namespace Game
