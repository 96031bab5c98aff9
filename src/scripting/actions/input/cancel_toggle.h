#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ITaskCancelControl;

/// Lets the player cancel tasks (`Toggle`), or not.
///
///     - CancelToggle: {Toggle: true}
class CancelToggle final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool Toggle = false;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _taskCancelControl = nullptr; }
    void OnUpdate() override;

private:
    ITaskCancelControl* _taskCancelControl = nullptr;
};

}  // namespace Game
