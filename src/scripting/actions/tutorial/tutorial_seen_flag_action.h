#pragma once

#include <string>

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ISaveManager;

/// A script action on the save's flag that a level's tutorial has been seen to its end. Without an id, or without a
/// save, it does nothing and never finishes, so that the script halts there.
class TutorialSeenFlagAction : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<std::string> TutorialId;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _saveManager = nullptr; }
    void OnEnter() override;

protected:
    /// What the action does with the flag of the tutorial `id`; it finishes the action when the script may go on.
    virtual void OnFlag(ISaveManager& saveManager, const std::string& id) = 0;

private:
    ISaveManager* _saveManager = nullptr;
};

}  // namespace Game
