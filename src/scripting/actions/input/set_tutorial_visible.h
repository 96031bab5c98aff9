#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ISaveManager;

/// Marks a level's tutorial as seen to its end, so that `CheckTutorialVisible` halts it on a later play. Without an
/// id it does nothing and never finishes.
///
///     - SetTutorialVisible: {TutorialId: level1}
class SetTutorialVisible final : public GraphAction, public ITutorialProvider, public Owner {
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
