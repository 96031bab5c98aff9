#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Shows or hides the cooldown bars over the level's objects. It keeps the scene's container and looks the bars up
/// each time, as they belong to the level canvas that comes and goes with the level.
///
///     - ToggleUIElements: {ToggleCooldownBars: false}
class ToggleUIElements final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool ToggleCooldownBars = false;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override { _container = &container; }
    void Dispose() override { _container = nullptr; }
    void OnUpdate() override;

private:
    DiContainer* _container = nullptr;
};

}  // namespace Game
