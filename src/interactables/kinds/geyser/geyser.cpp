/*
 * Runs a building that makes a worker of its own and switches between standing open and recharging
 * it. Finished work in state 0, or a start state above 0, leads to CreateCloud, which sends the
 * new cloud in and straight out again; `_isIgnoreInitial` keeps that first round from touching the
 * state. A later WorkerEnter switches to the last state and loads `_timeout`, which Tick runs down
 * through Recharge. Once it is below zero the cloud is told to leave, and the geyser's WorkerExit
 * sets the open state.
 */
#include "interactables/kinds/geyser/geyser.h"

#include <algorithm>

#include "engine/assets/templates/template.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/homes/worker_building.h"
#include "level/feedback/producing_signals.h"
#include "level/states/game_manager.h"
#include "level/vocabulary/balance_settings.h"
#include "map/buildings/i_building_manager.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// Seconds before the end of a recharge at which the cloud starts to come out.
constexpr float AppearingSeconds = 0.1f;
constexpr int OpenState = 1;

/// The geyser registers its cloud only once the level is on its way to play; a home also does while it loads.
bool IsRegisteringState(GameState state) {
    return state == GameState::BoosterApplying || state == GameState::PreGameplay || state == GameState::Gameplay;
}

}  // namespace

void Geyser::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("WorkerBuildingSettings", WorkerBuildingSettings);
    fields("WorkerType", WorkerType);
    fields("WorkerTemplate", WorkerTemplate);
}

void Geyser::Initialize() {
    StateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    // A geyser that starts open skips the opening work in OnInteractionFinished, so its cloud is
    // made here.
    if (StartState > 0) {
        CreateCloud();
    }
}

void Geyser::CreateCloud() {
    if (!WorkerTemplate) {
        return;
    }
    WorkerFacade* cloud = _workerManager->CreateWorker(*WorkerTemplate, 0);
    if (cloud == nullptr) {
        return;
    }
    if (IsRegisteringState(_gameStates->GetCurrentState())) {
        _workerManager->RegisterWorker(*cloud);
    }
    // The count is read before the cloud is added, so the first one gets stand 0 and the name
    // "Cloud0".
    cloud->Object().SetPosition(GetWorkerPosition(WorkerCount()));
    cloud->Object().SetName(Format("Cloud{0}", WorkerCount()));
    // From here GetWorkerPosition finds the cloud by its index; before this it would answer with
    // the object's own position.
    _workers.push_back(cloud);
    // The two calls belong together: the enter leaves the state alone because the flag is still
    // set, and the exit clears it for the next visit.
    WorkerEnter(*cloud);
    cloud->WorkerExit();
}

void Geyser::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // Read after the base class has handled the work. Work finished in another state ends here, so
    // it makes no further cloud.
    if (GetCurrentStateIndex() != 0) {
        return;
    }
    NextState();
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    CreateCloud();
}

void Geyser::WorkerEnter(IWorker& worker) {
    worker.WorkerEnter(*this);
    if (_isIgnoreInitial) {
        return;
    }
    SetState(GetStatesCount() - 1);
    const BalanceSettings* balance = GetBalanceSettings();
    // Without a balance record the recharge starts at 0 and ends as soon as a tick has taken it
    // below zero.
    _timeout = balance != nullptr ? balance->InteractionTime : 0;
    const IState* state = GetCurrentState();
    BaseState* base = state != nullptr ? state->GetCapabilities().Base : nullptr;
    GetSignalBus().Fire(ProducingStartSignal{.State = base, .Value = _timeout, .Speed = _boosterMultiplier});
}

void Geyser::WorkerExit(IWorker& /*worker*/) {
    if (_isIgnoreInitial) {
        // The first exit only clears the flag. It sends no stop signal, just as the enter before
        // it sent no start signal.
        _isIgnoreInitial = false;
        return;
    }
    const IState* state = GetCurrentState();
    GetSignalBus().Fire(ProducingStopSignal{.State = state != nullptr ? state->GetCapabilities().Base : nullptr});
    SetState(OpenState);
}

void Geyser::Tick() {
    StateController::Tick();
    if (IsLastState()) {
        Recharge();
    }
}

void Geyser::Recharge() {
    auto* cloud = _workers.empty() ? nullptr : dynamic_cast<WorkerFacade*>(_workers.front());
    // The test of the current animation state keeps Appearing from being set again on each
    // remaining frame. A recharge of 5 seconds at speed 1 reaches this after about 4.9.
    if (_timeout < AppearingSeconds && cloud != nullptr &&
        cloud->GetAnimationController().GetState() != EAIAnimationState::Appearing) {
        cloud->GetAnimationController().SetState(EAIAnimationState::Appearing, false);
    }
    // Tested before the time is lowered, and zero does not pass. After Reset sets 0, one tick
    // takes the time below zero and the next lets the cloud out.
    if (_timeout < 0 && !_workers.empty()) {
        _workers.front()->WorkerExit();
    }
    // The multiplier scales the speed, not the stored time: at 2, a recharge of 10 seconds would
    // take 5.
    _timeout -= Time::Delta() * _boosterMultiplier;
}

bool Geyser::IsLastState() const {
    return GetCurrentStateIndex() == GetMaxState();
}

bool Geyser::IsAvailableBonus() const {
    return StateController::IsAvailableBonus() && IsInteractable();
}

bool Geyser::IsShowingHint() const {
    return !IsLastState() && StateController::IsShowingHint();
}

WorkerSkinType Geyser::GetWorkerSkinType() const {
    const std::vector<BoosterSceneSettings> boosters = GetAppliedBoosters();
    const bool isSuper = std::ranges::any_of(
        boosters, [](const BoosterSceneSettings& booster) { return booster.BoosterType == BoosterType::SuperWorker; });
    return isSuper ? WorkerSkinType::SuperWorker : WorkerSkinType::Simple;
}

std::vector<Vector3> Geyser::GetWorkerPositions() const {
    return WorkerBuildingSettings.GetStands(Object().GetPosition());
}

Vector3 Geyser::GetWorkerPosition(int number) const {
    return WorkerBuildingSettings.GetStand(Object().GetPosition(), number);
}

Vector3 Geyser::GetWorkerPosition(const IWorker& worker) const {
    // A worker's index in the list is its stand number; a worker that is not in the list gets the
    // object's position.
    const auto found = std::ranges::find(_workers, &worker);
    return found != _workers.end() ? GetWorkerPosition(static_cast<int>(found - _workers.begin()))
                                   : Object().GetPosition();
}

const ComponentType<Geyser> geyserType;

}  // namespace Game
