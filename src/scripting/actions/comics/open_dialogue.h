#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class WindowManager;

/// Plays a story dialogue, and finishes when it closes.
///
///     - OpenDialogue: {DialogueId: valley_storm}
class OpenDialogue final : public GraphAction, public ITutorialProvider {
public:
    std::string DialogueId;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    WindowManager* _windowManager = nullptr;
    /// The dialogue's callback outlives neither the action nor its services.
    std::shared_ptr<OpenDialogue*> _self;
};

}  // namespace Game
