#pragma once

#include <string>

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ISaveManager;

/// Branches on whether a tutorial has been seen to its end, for a script that must do something else on a replay
/// (show what its lesson would have revealed) rather than halt as `CheckTutorialVisible` does. Without a save the
/// tutorial counts as not seen.
///
///     - CheckTutorialSeen: {TutorialId: level_3, SendTrueEvent: SEEN, SendFalseEvent: NEW}
class CheckTutorialSeen final : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<std::string> TutorialId;
    std::string SendTrueEvent;
    std::string SendFalseEvent;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _saveManager = nullptr; }
    void OnEnter() override;

private:
    ISaveManager* _saveManager = nullptr;
};

}  // namespace Game
