#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

/// The state in which a ladder place waits for its ladder; it shows no hint.
class LadderPlaceBaseState : public BaseState {
public:
    bool IsShowingHint() const override { return false; }
};

}  // namespace Game
