/*
 * Makes and keeps a home's workers and raises the home through its states. Initialize settles the
 * last state and lets in as many workers as StartState says; after that, finished work adds one
 * state and one worker at a time. A new worker passes through CreateWorker and CreatedWorker,
 * which place, dress and list it in _workers, and then WorkerEnter, which puts it in
 * _workersInBuilding. Boosters and bonuses re-dress the workers already listed, while
 * GetWorkerSkinType gives the same look to plain workers made later.
 */
#include "interactables/homes/worker_building.h"

#include <algorithm>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/upgrade/fx_upgrade_building.h"
#include "interactables/feedback/worker_icon_controller.h"
#include "interactables/feedback/worker_signals.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/homes/worker_created_signal.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/van/super_van.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/workers/i_worker_manager.h"
#include "map/workers/worker_signals.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/i_worker_view.h"
#include "workers/view/skeleton_skin.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

/// The van row of levels stands this many states above the normal ones.
constexpr int VanLevels = 3;
/// A home below this state still has its van row ahead of it.
constexpr int FirstVanState = 4;

/// While a worker is made, the level is on its way to play or in it; a worker made at any other time stays unknown to
/// the task dispatch.
bool IsRegisteringState(GameState state) {
    return state == GameState::LevelLoading || state == GameState::BoosterApplying || state == GameState::PreGameplay ||
           state == GameState::Gameplay;
}

/// The speed-ups of a teleport or a staircase belong to one trip, however long they last.
bool IsTripMultiplier(const WorkerSpeedMultiplier& multiplier) {
    return multiplier.id == WorkerSpeedMultiplierIds::Teleport || multiplier.id == WorkerSpeedMultiplierIds::Staircase;
}

/// A booster speeds up the workers there when it is staged; one made later, by the van that comes after the
/// acceleration or by an upgrade in play, walks and works at its own pace.
bool IsStagedOnlyOnce(const WorkerSpeedMultiplier& multiplier) {
    return multiplier.id == WorkerSpeedMultiplierIds::BoosterAcceleration ||
           multiplier.id == WorkerSpeedMultiplierIds::BoosterSuperWorker;
}

BaseState* AsBaseState(IState* state) {
    return state != nullptr ? state->GetCapabilities().Base : nullptr;
}

void SetStateObjectActive(IState* state, bool isActive) {
    if (state != nullptr && state->GetSceneObject() != nullptr) {
        state->GetSceneObject()->SetActive(isActive);
    }
}

}  // namespace

void WorkerBuilding::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("WorkerBuildingSettings", WorkerBuildingSettings);
    fields("WorkerType", WorkerType);
    fields("WorkerTemplate", WorkerTemplate);
    fields("MaximumState", MaximumState);
}

void WorkerBuilding::Construct() {
    StateController::Construct();
    // Only a home of plain workers sets up an attention spot; homes of special kinds send nothing.
    if (WorkerType == EWorkerType::Worker) {
        const Vector3 position = Object().GetPosition();
        GetSignalBus().Fire(SetupAttentionSpotSignal{.Position = {position.X, position.Y}});
    }
}

void WorkerBuilding::Initialize() {
    // Settles MaximumState and each state's interactable flag before the base class starts up with
    // them.
    UpdateState();
    StateController::Initialize();
    if (IsReverseIcon()) {
        WorkerBuildingSettings.ReverseIcon();
    }
    _buildingManager->RegisterBuilding(*this);
    if (StartState > 0) {
        // StartState 2 makes workers 0 and 1, visible from the start and placed at stands 0 and 1.
        // A worker that could not be made is passed over and the rest still come.
        for (int index = 0; index < StartState; ++index) {
            if (IWorker* worker = CreateWorker(index, true)) {
                WorkerEnter(*worker);
            }
        }
        GetSignalBus().Fire(BaseBuildingUpgrade{.State = GetCurrentStateIndex()});
    }
    // Leaves just the current state's object active, whatever was switched on in the scene.
    for (IState* state : GetStates()) {
        SetStateObjectActive(state, state == GetCurrentState());
    }
    if (_workerIcons) {
        GetSignalBus().Subscribe(this, &WorkerBuilding::OnWorkerBusy);
        GetSignalBus().Subscribe(this, &WorkerBuilding::OnWorkerFree);
    }
}

// The busy and free signals may concern workers of other homes, so each is checked against
// _workers before the icons change.
bool WorkerBuilding::IsOwnWorker(const IWorker* worker) const {
    return worker != nullptr && std::ranges::find(_workers, worker) != _workers.end();
}

void WorkerBuilding::OnWorkerBusy(const WorkerBusySignal& signal) {
    if (IsOwnWorker(signal.Worker)) {
        _workerIcons->OnWorkerBusy(*signal.Worker);
    }
}

void WorkerBuilding::OnWorkerFree(const WorkerFreeSignal& signal) {
    if (IsOwnWorker(signal.Worker)) {
        _workerIcons->OnWorkerFree(*signal.Worker);
    }
}

void WorkerBuilding::UpdateState() {
    const int count = GetStatesCount();
    // Zero counts as unset, and a value past the end is cut to the last state. With 5 states, 0 or
    // 9 becomes 4, so states 0 to 3 are interactable and 4 is not; a value of 2 leaves only states
    // 0 and 1 interactable.
    if (MaximumState == 0 || MaximumState >= count) {
        MaximumState = count - 1;
    }
    for (int index = 0; index < count; ++index) {
        if (BaseState* state = AsBaseState(GetStates()[index])) {
            state->SetInteractable(index < MaximumState);
        }
    }
}

void WorkerBuilding::NextState() {
    NextStateQuietly();
}

bool WorkerBuilding::IsLastState() const {
    // The last state is the one at MaximumState, which may lie below the last state that the
    // object has.
    return GetCurrentStateIndex() == MaximumState;
}

bool WorkerBuilding::IsInteractable() const {
    return StateController::IsInteractable() && GetCurrentStateIndex() < MaximumState;
}

bool WorkerBuilding::IsAvailableBonus() const {
    return StateController::IsAvailableBonus() && IsInteractable();
}

bool WorkerBuilding::IsShowingHint() const {
    return !IsLastState() && StateController::IsShowingHint();
}

void WorkerBuilding::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // The state moves on before the worker is made and before the last-state test below, so that
    // test sees the state just reached. Going from 3 to 4 with MaximumState 4 sends the script
    // event.
    UpgradeBuilding();
    StartRoutine(CreateUpgradeWorker());
    if (_fxUpgradeBuilding) {
        // The home that the player had built up shows it off.
        StartRoutine(_fxUpgradeBuilding->Show(*this, [] {}));
    }
    if (IsLastState() && IsFSMExists()) {
        SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
    }
}

void WorkerBuilding::UpgradeBuilding() {
    NextState();
    if (WorkerType == EWorkerType::Worker) {
        GetSignalBus().Fire(BaseBuildingUpgrade{.State = GetCurrentStateIndex()});
    }
}

Routine WorkerBuilding::CreateUpgradeWorker() {
    // Made hidden before the first wait, so the worker is already in _workers while the routine is
    // still waiting to show it.
    auto* worker = dynamic_cast<WorkerFacade*>(CreateWorker(WorkerCount(), false));
    co_await FixedStep{};
    // The worker can be destroyed during the wait, so it is tested again before use.
    if (worker == nullptr || worker->IsDestroyed()) {
        co_return;
    }
    worker->GetWorkerView().SetVisibility(true);
    worker->GetAnimationController().SetState(EAIAnimationState::Welcome, true);
    WorkerEnter(*worker);
}

IWorker* WorkerBuilding::CreateWorker(int workerIndex, bool isEnable) {
    if (!WorkerTemplate) {
        Log::TraceErrorFormat(GameLogTag::Level, &Object(), "WorkerBuilding {0}: WorkerTemplate is not set",
                              Object().GetName());
        return nullptr;
    }
    WorkerFacade* worker = _workerManager->CreateWorker(*WorkerTemplate, workerIndex);
    if (worker == nullptr) {
        return nullptr;
    }
    worker->GetWorkerView().SetVisibility(isEnable);
    // The worker manager registers the worker only in these states. In any other state the worker
    // is still made, placed and listed by the home.
    if (IsRegisteringState(_gameStates->GetCurrentState())) {
        _workerManager->RegisterWorker(*worker);
    }
    // Placed before CreatedWorker, so listeners to the created signal find the worker at its
    // stand.
    worker->Object().SetPosition(GetWorkerPosition(workerIndex));
    CreatedWorker(*worker);
    return worker;
}

void WorkerBuilding::DressInHomeLooks(IWorker& worker) const {
    // One skin is enough to pass both on; a home with neither leaves the worker's own looks alone.
    if (WorkerBuildingSettings.SimpleSkin || WorkerBuildingSettings.SuperSkin) {
        worker.UpdateWorkerSkins(WorkerBuildingSettings.SimpleSkin.Get(), WorkerBuildingSettings.SuperSkin.Get());
    }
}

void WorkerBuilding::CreatedWorker(IWorker& worker) {
    DressInHomeLooks(worker);
    if (worker.GetWorkerType() == EWorkerType::Worker) {
        worker.SetSkin(GetWorkerSkinType());
    }
    if (SceneObject* object = worker.GetSceneObject()) {
        object->SetName(Format("Worker{0}", WorkerCount()));
        const Vector3 position = Object().GetPosition();
        // The sub-level comes from the home's position, not from the stand, so a stand across a
        // border does not move the worker to another sub-level.
        worker.SetSubLevelType(SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y));
    }
    // Has to come before the push_back: the multipliers are taken from the first listed worker,
    // and a home's first worker would otherwise be copying from itself.
    CopyLastingMultipliers(worker);
    _workers.push_back(&worker);
    // Only a home with worker icons declares its own signal; on any other the signal reaches nobody.
    GetSignalBus().Fire(Interactables::WorkerCreatedSignal{.Worker = &worker});
}

void WorkerBuilding::CopyLastingMultipliers(IWorker& worker) const {
    if (_workers.empty()) {
        return;
    }
    for (const WorkerSpeedMultiplier& multiplier : _workers.front()->GetAllSpeedMultipliers()) {
        // Only lasting multipliers of the home pass on. If the first worker has a time-limited
        // one, a staircase one, a BoosterAcceleration one and one of another id without a time
        // limit, the new worker gets just the last.
        if (!multiplier.timeLimited && !IsTripMultiplier(multiplier) && !IsStagedOnlyOnce(multiplier)) {
            worker.AddSpeedMultiplier(multiplier);
        }
    }
}

void WorkerBuilding::WorkerEnter(IWorker& worker) {
    DressInHomeLooks(worker);
    // Workers of other types enter in the simple skin, even while a super worker booster or bonus
    // is active.
    worker.SetSkin(worker.GetWorkerType() == EWorkerType::Worker ? GetWorkerSkinType() : WorkerSkinType::Simple);
    // A worker coming out of a staircase is handed to its new home before it walks in as well.
    if (std::ranges::find(_workersInBuilding, &worker) == _workersInBuilding.end()) {
        _workersInBuilding.push_back(&worker);
    }
    worker.WorkerEnter(*this);
    if (_workerIcons) {
        _workerIcons->OnWorkerEnter(worker);
    }
    // The home's worker counter follows these; a home without one declares neither, and they reach nobody.
    GetSignalBus().Fire(Interactables::WorkerEnterSignal{.Worker = &worker});
}

void WorkerBuilding::WorkerExit(IWorker& worker) {
    // The worker leaves only the list of those inside; it stays in _workers, so it keeps its stand
    // number and still gets new skins.
    std::erase(_workersInBuilding, &worker);
    GetSignalBus().Fire(Interactables::WorkerExitSignal{.Worker = &worker});
}

WorkerSkinType WorkerBuilding::GetWorkerSkinType() const {
    const std::vector<BoosterSceneSettings> boosters = GetAppliedBoosters();
    const bool hasSuperBooster = std::ranges::any_of(
        boosters, [](const BoosterSceneSettings& booster) { return booster.BoosterType == BoosterType::SuperWorker; });
    // Either source is enough: a SuperWorker booster among those applied, or the bonus flag while
    // the bonus lasts.
    return hasSuperBooster || _isSuperWorkerBonusActive ? WorkerSkinType::SuperWorker : WorkerSkinType::Simple;
}

void WorkerBuilding::DressAll(WorkerSkinType skinType) const {
    for (IWorker* worker : _workers) {
        worker->SetSkin(skinType);
    }
}

void WorkerBuilding::AppliedBooster(const BoosterSceneSettings& settings) {
    StateController::AppliedBooster(settings);
    if (settings.BoosterType == BoosterType::SuperWorker) {
        DressAll(WorkerSkinType::SuperWorker);
    } else if (settings.BoosterType == BoosterType::ProductionVan) {
        ClimbToLastState();
    }
}

void WorkerBuilding::ClimbToLastState() {
    // With StartState 1, MaximumState 4 and 8 states, these become 4 and 7, and the home jumps to
    // state 4 without making workers. The loop below then climbs through 5, 6 and 7, making one
    // worker at each step. Where there are fewer states, UpdateState cuts MaximumState to the last
    // one.
    if (StartState < FirstVanState) {
        StartState += VanLevels;
        MaximumState += VanLevels;
        UpdateState();
        SetState(StartState);
    }
    // The second condition ends the climb at the last existing state, even if MaximumState were
    // out of reach.
    while (!IsLastState() && GetCurrentStateIndex() < GetStatesCount() - 1) {
        UpgradeBuilding();
        StartRoutine(CreateUpgradeWorker());
        // Kept level with the climb, so StartState tells the state the home has reached.
        StartState = GetCurrentStateIndex();
    }
}

void WorkerBuilding::AppliedBonus(BonusType bonusType, const ResourceStacks& stacks) {
    StateController::AppliedBonus(bonusType, stacks);
    if (bonusType == BonusType::SuperWorker) {
        // The flag outlasts this call, so plain workers made before RemoveBonus get the super skin
        // too.
        _isSuperWorkerBonusActive = true;
        DressAll(WorkerSkinType::SuperWorker);
    }
}

void WorkerBuilding::RemoveBonus(BonusType bonusType) {
    StateController::RemoveBonus(bonusType);
    if (bonusType == BonusType::SuperWorker) {
        _isSuperWorkerBonusActive = false;
        DressAll(WorkerSkinType::Simple);
    }
}

bool WorkerBuilding::IsReady() const {
    // Only a SuperVan state can make the home wait; any other state, or none, counts as ready.
    const auto* van = dynamic_cast<const SuperVan*>(GetCurrentState());
    return van == nullptr || van->IsReady();
}

std::vector<Vector3> WorkerBuilding::GetWorkerPositions() const {
    return WorkerBuildingSettings.GetStands(Object().GetPosition());
}

Vector3 WorkerBuilding::GetWorkerPosition(int number) const {
    return WorkerBuildingSettings.GetStand(Object().GetPosition(), number);
}

Vector3 WorkerBuilding::GetWorkerPosition(const IWorker& worker) const {
    // The stand number is the worker's place in _workers, that is, the order of making: the third
    // worker gets stand 2. A worker that is not of this home gets the home's own position.
    const auto found = std::ranges::find(_workers, &worker);
    return found != _workers.end() ? GetWorkerPosition(static_cast<int>(found - _workers.begin()))
                                   : Object().GetPosition();
}

std::vector<Vector3> WorkerBuilding::GetPositionWorkerIcons() const {
    return WorkerBuildingSettings.GetIcons(Object().GetPosition());
}

Vector3 WorkerBuilding::GetPositionWorkerIcon(int number) const {
    return WorkerBuildingSettings.GetIcon(Object().GetPosition(), number);
}

bool WorkerBuilding::IsReverseIcon() const {
    // A negative X scale means the home is mirrored: -1 reverses the icons, 1 does not.
    return Object().GetLocalScale().X < 0;
}

const ComponentType<WorkerBuilding> workerBuildingType;

}  // namespace Game
