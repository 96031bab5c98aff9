/*
 * Runs the van's production as a two-phase cycle on sub-levels other than the main one. OnUpdate
 * counts a production time down, then has VanDelivery spawn a row of goods. While goods of that
 * row remain it waits; InteractableDestroyedSignal, passed on to the delivery, empties the list,
 * and that starts the next countdown. The round bar signals mark the start and end of each
 * countdown.
 */
#include "interactables/kinds/van/super_van_sublevel_handler.h"

#include "config/experiments/ab_test_manager.h"
#include "core/collections/array_extensions.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/van/super_van.h"
#include "level/feedback/round_bar_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/interactables/interactable_signals.h"
#include "meta/boosters/booster_scene_handler.h"

namespace Game {

void SuperVanSublevelHandler::Describe(Fields& fields) {
    fields("_superVanBalance", _superVanBalance);
    fields("_resources", _resources);
}

void SuperVanSublevelHandler::Construct() {
    _stateController = Object().GetComponent<StateController>();
    // Read once here, in seconds, since OnUpdate subtracts frame times from a copy of it.
    _productionTime = _superVanBalance.FloatParam0;
    _signalBus->Subscribe(this, &SuperVanSublevelHandler::OnInteractableDestroyed);
}

bool SuperVanSublevelHandler::IsVanStaged() const {
    return _boosterSceneHandler &&
           ArrayExtensions::Contains(_boosterSceneHandler->GetAppliedBoosters(), BoosterType::ProductionVan);
}

void SuperVanSublevelHandler::OnUpdate() {
    // The cheap questions first: this runs every frame on every home.
    if (_subLevelManager->GetSubLevelType() == ESubLevelType::Main || !IsVanStaged() ||
        _abTestManager->IsBoostersRework()) {
        // Neither the timeout nor `_producing` is touched, so a countdown cut short at 2 seconds
        // left resumes from 2 when the conditions hold again.
        return;
    }
    if (_producing) {
        _currentTimeout -= Time::Delta();
        if (_currentTimeout < 0) {
            _producing = false;
            // The spawn fills the delivery's list before the next update asks IsAllCollected,
            // which keeps a second countdown from starting over uncollected goods.
            SpawnResources();
            _signalBus->Fire(RoundBarStopSignal{GetCurrentBaseState()});
        }
        return;
    }
    // The list is empty before the first delivery too, so the first eligible update starts a
    // countdown, not a spawn.
    if (_delivery.IsAllCollected()) {
        _producing = true;
        _currentTimeout = _productionTime;
        _signalBus->Fire(
            RoundBarStartSignal{GetCurrentBaseState(), EResourceType::Food, _currentTimeout, _currentTimeout, 1.0f});
    }
}

BaseState* SuperVanSublevelHandler::GetCurrentBaseState() const {
    IState* state = _stateController != nullptr ? _stateController->GetCurrentState() : nullptr;
    // Null when there is no controller or no current state; the bar signals are fired with that
    // null.
    return state != nullptr ? state->GetCapabilities().Base : nullptr;
}

void SuperVanSublevelHandler::SpawnResources() {
    if (_stateController == nullptr) {
        return;
    }
    // The goods lie before the van where it is parked; a home without its van state puts them at its own place.
    if (const auto* van = dynamic_cast<const SuperVan*>(_stateController->GetCurrentState())) {
        _delivery.Spawn(_resources, *_diContainer, _tapResourceTemplate.Get(), *_stateController,
                        van->GetGoodsRowStart(), van->GetGoodsRowStep());
        return;
    }
    // The fallback row runs one unit apart along x from the controller's own spawn position.
    _delivery.Spawn(_resources, *_diContainer, _tapResourceTemplate.Get(), *_stateController,
                    _stateController->GetTapResourceSpawnPosition(), 1);
}

void SuperVanSublevelHandler::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    _delivery.OnInteractableDestroyed(signal);
}

const ComponentType<SuperVanSublevelHandler> superVanSublevelHandlerType;

}  // namespace Game
