#include "interactables/kinds/tickets/ticket_base_state.h"

#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"

namespace Game {

namespace {

Game::DropResources NothingToCarry() {
    return {.ResourceStacks = {}, .AdditionalResources = false};
}

}  // namespace

void TicketBaseState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    _stateController->NextState();
}

std::optional<Game::DropResources> TicketBaseState::GetDropResources() {
    return NothingToCarry();
}

void TicketRocketBaseState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Without the return-home setting the base has given the gift already, and it is given again here.
    DropResources(GetPosition(), GetProvidedResources());
}

std::optional<Game::DropResources> TicketRocketBaseState::GetDropResources() {
    return NothingToCarry();
}

const ComponentType<TicketBaseState> ticketBaseStateType;
const ComponentType<TicketRocketBaseState> ticketRocketBaseStateType;

}  // namespace Game
