#pragma once

#include "interactables/framework/base_state.h"

namespace Game::Buildings {

/// A production building's product, waiting for a worker to take it: the worker carries the state's `Give` home, and
/// the building shows it leaving.
class ProductionFinishedState final : public BaseState {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace Game::Buildings
