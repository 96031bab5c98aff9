#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class StateController;

/// Has the outlines of level objects looked at again, and finishes.
class UpdateOutlineAction final : public GraphAction, public ITutorialProvider {
public:
    GraphParam<std::vector<SceneObject*>> StateControllerArray;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
