#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

class StateController;

/// Makes a level object's current state tappable or not on its first frame, without touching its outline.
class ToggleInteractableObject final : public GraphAction {
public:
    StateController* TargetController = nullptr;
    bool Interactable = false;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

}  // namespace Game
