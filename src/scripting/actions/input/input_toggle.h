#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ITaskPredictionProvider;

/// Lets taps queue ahead of busy workers (`Toggle`), or makes each tap wait for a free worker.
///
///     - InputToggle: {Toggle: false}
class InputToggle final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool Toggle = false;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _taskPredictionProvider = nullptr; }
    void OnUpdate() override;

private:
    ITaskPredictionProvider* _taskPredictionProvider = nullptr;
};

}  // namespace Game
