#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ISaveManager;

/// Lets a tutorial go on only while it has not been seen to its end: with the tutorial's flag set in the save, or
/// without an id, it never finishes and the script halts there. `SetTutorialVisible` sets the flag.
///
///     - CheckTutorialVisible: {TutorialId: level1}
class CheckTutorialVisible final : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<std::string> TutorialId;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _saveManager = nullptr; }
    void OnEnter() override;

private:
    ISaveManager* _saveManager = nullptr;
};

}  // namespace Game
