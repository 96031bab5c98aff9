#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

/// A worker job on a ticket object that moves the object on and sends the worker home empty-handed. It moves its own
/// controller on, so it stands under a plain `StateController`.
class TicketBaseState final : public BaseState {
public:
    void OnInteractionFinished(int multiplier) override;
    /// Nothing to carry home: with the return-home setting on, its `Give` is never given.
    std::optional<Game::DropResources> GetDropResources() override;
};

/// A worker job whose gift flies into the stock the moment the job ends, in place of being carried home. It leaves
/// the object where it is.
class TicketRocketBaseState final : public BaseState {
public:
    void OnInteractionFinished(int multiplier) override;
    std::optional<Game::DropResources> GetDropResources() override;
};

}  // namespace Game
