/*
 * Collects the handlers when the game enters `PreGameplay`, then lets the base class's answers on
 * interaction, availability and outline stand only while one of them is ready. Only the list is
 * kept: readiness is read from the handlers' current states at every query, so no signal is needed
 * when one changes.
 */
#include "interactables/kinds/wild/tiger_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

namespace {

constexpr std::string_view HandlerName = "Handler";
constexpr int HandlerReadyState = 1;

}  // namespace

void TigerStateController::Initialize() {
    StateController::Initialize();
    InputToggle(true);
    GetSignalBus().Subscribe(this, &TigerStateController::OnGameStateChanged);
}

void TigerStateController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::PreGameplay) {
        return;
    }
    // Clearing first keeps a repeated entry into `PreGameplay` from listing a handler twice.
    _handlers.clear();
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        // Targets that are not state controllers give null here and are passed over.
        auto* handler = dynamic_cast<StateController*>(target);
        if (handler != nullptr && handler->Object().GetName().find(HandlerName) != std::string::npos) {
            _handlers.push_back(handler);
        }
    }
}

// One ready handler is enough. With an empty list the answer is false, so before the collection,
// or in a level without handlers, the tiger cannot be used.
bool TigerStateController::IsHandlerReady() const {
    return std::ranges::any_of(_handlers, [](const StateController* handler) {
        return !handler->Object().IsDestroyed() && handler->GetCurrentStateIndex() == HandlerReadyState;
    });
}

void TigerStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    StateController::NextState();
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
}

bool TigerStateController::IsInteractable() const {
    return StateController::IsInteractable() && IsHandlerReady();
}

bool TigerStateController::IsAvailable() const {
    return StateController::IsAvailable() && IsHandlerReady();
}

bool TigerStateController::IsShowingOutline() const {
    return StateController::IsShowingOutline() && IsHandlerReady();
}

const ComponentType<TigerStateController> tigerStateControllerType;

}  // namespace Game
