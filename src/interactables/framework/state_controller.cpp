/*
 * Runs a level object as an ordered list of states, one of them current, and answers tasks,
 * workers, taps and bonuses through the current state's capability table, with a default where a
 * face is missing. Construct picks the way point and start index, Initialize prepares the states
 * and enters the current one, and Tick drives it from then on. A step exits the old state, moves
 * the index and enters the new one; the kinds of step differ in the signals and graph events that
 * follow. A step past the last state destroys the object.
 */
#include "interactables/framework/state_controller.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graph/state_graph.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/additional_resources_provider.h"
#include "interactables/framework/providers/path_settings_provider.h"
#include "interactables/framework/resource_adjustments.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/hint_provider.h"
#include "map/input/input_proxy.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_scene_settings.h"
#include "scripting/comics/worker_comics_context_signal.h"

namespace Game {
namespace {

// Current() returns a reference, so it needs a table that outlives the call when there is no
// current state. Its entries are null, which makes the defaults apply.
const StateCapabilities noCapabilities;

constexpr Vector2 DefaultBoundsSize{1, 1};

// Runs `pick` on the table of each state, current or not, and joins the results in state order.
// Kinds are not merged: 5 of one kind from two states stays two stacks of 5.
template <class Pick>
ResourceStacks CollectOverStates(const std::vector<IState*>& states, Pick pick) {
    ResourceStacks all;
    for (const IState* state : states) {
        const ResourceStacks stacks = pick(state->GetCapabilities());
        all.insert(all.end(), stacks.begin(), stacks.end());
    }
    return all;
}

// `list` chooses the cost or the gift, so both totals share these checks. A state without a
// balance, or one that is not interactable at the moment of the call, adds nothing.
ResourceStacks OfInteractableBalance(const StateCapabilities& faces, ResourceStacks BalanceSettings::* list) {
    if (faces.Interactable == nullptr || !faces.Interactable->IsInteractable() || faces.BalanceSettings == nullptr) {
        return {};
    }
    const BalanceSettings* balance = faces.BalanceSettings->GetBalanceSettings();
    return balance != nullptr ? balance->*list : ResourceStacks{};
}

}  // namespace

const ComponentType<StateController> stateControllerType;

void StateController::Describe(Fields& fields) {
    // The base class describes its own fields first, and this class adds to them.
    MapEntity::Describe(fields);
    fields("StartState", StartState);
    fields("IsItemEventTargetObject", IsItemEventTargetObject);
    fields("AchievementTag", AchievementTag);
    fields("IsIgnoreDeactiveOnSubLevel", IsIgnoreDeactiveOnSubLevel);
    fields("IsIgnoreGameState", IsIgnoreGameState);
}

// Life in the level

void StateController::Construct() {
    MapEntity::Construct();
    FindWayPoint();
    // This only sets the index; the state is entered in Initialize, after every state has had its
    // `Init`.
    SetCurrentIndex(StartState);
    _subLevelManager->Register(*this);
}

void StateController::FindWayPoint() {
    // A way point tied to the object itself wins over one found by position. Both lookups may
    // fail, so `_wayPoint` can stay null and its users check for that.
    _wayPoint = _pathGraph->GetWayPoint(Object());
    if (_wayPoint == nullptr) {
        _wayPoint = _pathGraph->GetWayPoint(Object().GetPosition());
    }
}

void StateController::Initialize() {
    MapEntity::Initialize();
    // The graph is optional: without one the pointer is null and SendFsmEvent does nothing.
    _fsm = Object().GetComponent<StateGraph>();
    for (IState* state : GetStates()) {
        SceneObject* object = state->GetSceneObject();
        // Taps on any state's picture reach the controller.
        object->AddComponent<InputProxy>().Target = &Object();
        // Each picture is switched off here, and EnterCurrent below switches on the one that
        // belongs to the current state, so the others stay hidden.
        object->SetActive(false);
        state->Init();
    }
    EnterCurrent();
    // Fired only after the current state is entered, so a listener that asks the controller at
    // once gets answers from a running state.
    _signalBus->Fire(InteractableCreatedSignal{this});
    _signalBus->Fire(StateChangedSignal{});
    // Made in play, the object took its way point before the map knew it, and may see no other change of a path or
    // the stock for long: an idle crew would never be sent to it.
    if (IsMadeInPlay) {
        _aviabilityHandler->RecalculatePathAviability();
        _aviabilityHandler->CheckResources();
    }
}

void StateController::Tick() {
    MapEntity::Tick();
    IState* state = GetCurrentState();
    if (state == nullptr) {
        return;
    }
    // The ignore flag lifts only the demand that the game be in its Gameplay state. A pause still
    // sends the object to PauseTick.
    const bool inPlay = IsIgnoreGameState || _gameManager->GetCurrentState() == GameState::Gameplay;
    if (inPlay && !_gamePauseManager->IsPaused()) {
        state->Tick();
    } else {
        state->PauseTick();
    }
}

void StateController::OnDestroy() {
    // Undoes the registration made in Construct, so the manager does not keep a controller whose
    // object is gone.
    _subLevelManager->Unregister(*this);
    MapEntity::OnDestroy();
}

// The states

IState* StateController::GetCurrentState() const {
    const std::vector<IState*>& states = GetStates();
    // The bounds check turns an index outside the list, or an empty list, into null. Current()
    // relies on this to fall back to the empty table.
    return _currentState >= 0 && _currentState < GetStatesCount() ? states[_currentState] : nullptr;
}

int StateController::GetStatesCount() const {
    return static_cast<int>(GetStates().size());
}

IState* StateController::GetPreviousState(const IState& relative) const {
    const std::vector<IState*>& states = GetStates();
    // The search starts at 1 because the first state has nothing before it. The first state and a
    // state from another controller both give null.
    for (size_t index = 1; index < states.size(); ++index) {
        if (states[index] == &relative) {
            return states[index - 1];
        }
    }
    return nullptr;
}

// A state that is not interactable counts as last wherever it stands: in a list of four, index 1
// gives true while that state takes no work, and index 3 gives true in either case.
bool StateController::IsLastState() const {
    return !IsInteractable() || _currentState == GetStatesCount() - 1;
}

bool StateController::IsPreLastState() const {
    const int count = GetStatesCount();
    // A single state counts as next to last as well as last. With four states only index 2
    // qualifies, as 2 + 2 == 4; with none the answer is false.
    return count == 1 || (count > 1 && _currentState + 2 == count);
}

const StateCapabilities& StateController::Current() const {
    const IState* state = GetCurrentState();
    return state != nullptr ? state->GetCapabilities() : noCapabilities;
}

// Moving on

void StateController::SetCurrentIndex(int index) {
    // Index changes go through here so that the choice below, whether the object gets frame
    // updates, is made anew for each state. Setting the field directly could leave a state with
    // timed work without its ticks.
    _currentState = index;
    // Most states wait for a tap or a worker, and their ticks would only read the object and its state every frame.
    const IState* state = GetCurrentState();
    World::RestUpdates(*this, !_ticksItself && (state == nullptr || !state->HasTimedWork()));
}

// The picture is active before `Enter` runs, and ExitCurrent mirrors this by calling `Exit` before
// hiding it, so both calls find their object switched on. Neither checks for null: the index must
// be in range.
void StateController::EnterCurrent() {
    IState* state = GetCurrentState();
    state->GetSceneObject()->SetActive(true);
    state->Enter();
}

void StateController::ExitCurrent() {
    IState* state = GetCurrentState();
    state->Exit();
    state->GetSceneObject()->SetActive(false);
}

// The first signal carries no sender, while the global one names the controller for listeners that
// need to know which object changed.
void StateController::AnnounceStateChanged() {
    _signalBus->Fire(StateChangedSignal{});
    _signalBus->Fire(StateChangedGlobalSignal{this});
}

bool StateController::IsCurrentAttached() const {
    // A state without path settings counts as not attached.
    const IPathSettingsProvider* path = Current().PathSettings;
    return path != nullptr && path->GetPathSettings().Attached;
}

void StateController::NextState() {
    // Must be read before the step, since afterwards the question would go to the new state.
    const bool wasAttached = IsCurrentAttached();
    ExitCurrent();
    if (_currentState < GetStatesCount() - 1) {
        SetCurrentIndex(_currentState + 1);
        EnterCurrent();
        // StartLightRestorable reaches only the current state, so a light that is still on has to
        // be started again on the state just entered.
        if (_isLightRestorable) {
            StartLightRestorable();
        }
        // Only the change from attached to not attached is reported. Two attached states in a row,
        // or two free ones, send nothing.
        if (wasAttached && !IsCurrentAttached()) {
            _signalBus->Fire(InteractableDeattachedSignal{this});
        }
        AnnounceStateChanged();
        SendFsmEvent("STATE_CHANGED");
    } else {
        // There is no state left, so the object goes at once. The index stays on the final state,
        // which has already had its `Exit`.
        SafeDestroy(0);
    }
    // Checked after the step, so it concerns the new state: entering one that is not interactable
    // sends the event too, even in the middle of the list.
    if (IsLastState()) {
        SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
    }
}

// While a next state exists, this step sends only the plain state signal: no global signal, no
// report of a freed way and no graph event. From the final state it destroys the object through
// SafeDestroy, with the signals which that sends.
void StateController::NextStateQuietly() {
    if (_currentState >= GetStatesCount() - 1) {
        ExitCurrent();
        SafeDestroy(0);
        return;
    }
    StepQuietly(_currentState + 1);
    if (_isLightRestorable) {
        StartLightRestorable();
    }
    _signalBus->Fire(StateChangedSignal{});
}

void StateController::SetState(int index) {
    // Asking for the current state changes nothing, so its `Exit` and `Enter` do not run again.
    // Other valid indexes may lie before or after the current one, and the states between are
    // skipped without being entered.
    if (index < 0 || index == _currentState || index >= GetStatesCount()) {
        return;
    }
    StepQuietly(index);
    if (_isLightRestorable) {
        StartLightRestorable();
    }
    AnnounceStateChanged();
}

// The bare step shared by the quiet moves: it sends no signal of its own and does not renew the
// light, which is left to the caller.
void StateController::StepQuietly(int index) {
    if (index < 0 || index >= GetStatesCount()) {
        return;
    }
    ExitCurrent();
    SetCurrentIndex(index);
    EnterCurrent();
}

// Only the current state is told and the index does not move here; a controller that has to run
// through its states overrides this.
void StateController::ToEndState() {
    Tell(&StateCapabilities::Win, &IWinProvider::ToEndState);
}

// The object leaves the path and is announced as destroyed while it still exists, because the
// actual removal may come `delay` later.
void StateController::SafeDestroy(float delay) {
    SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
    DetachFromPath();
    _signalBus->Fire(InteractableDestroyedSignal{this});
    // During the delay the object must not take new work. A BaseState is told so directly; without
    // one the way point is dropped, which also rules the object out as a rocket target.
    if (BaseState* state = Current().Base) {
        state->SetInteractable(false);
    } else {
        _wayPoint = nullptr;
    }
    Object().Destroy(delay);
}

void StateController::SendFsmEvent(std::string_view event) {
    if (_fsm != nullptr) {
        _fsm->SendEvent(event);
    }
}

void StateController::UpdateAviability() {
    _aviabilityHandler->UpdateAviability();
}

void StateController::UpdateOutline() {
    _signalBus->Fire(OutlineUpdatedSignal{this});
}

void StateController::UpdateBonusTargets() const {
    // Sent for both bonus types, since a changed state may make the object a target for either or
    // end its being one.
    _signalBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    _signalBus->Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
}

// What tasks ask

Engine::SceneObject* StateController::GetSceneObject() const {
    // Callers get null for a destroyed object instead of a reference to something already on its
    // way out.
    return Object().IsDestroyed() ? nullptr : &Object();
}

EWorkerType StateController::GetWorkerType() const {
    const BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->WorkerType : EWorkerType::Worker;
}

EHandleType StateController::GetHandleType() const {
    const BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->HandleType : EHandleType::Tap;
}

int StateController::GetWorkerCount() const {
    const BalanceSettings* balance = GetBalanceSettings();
    // Without a balance no workers are needed, whereas the worker and handle types above fall back
    // to ordinary values.
    return balance != nullptr ? balance->WorkerCount : 0;
}

ResourceStacks StateController::GetRequireResourceStack() const {
    ResourceStacks cost = GetCostResources();
    const IAdditionalResourcesProvider* additional = Current().AdditionalResources;
    if (additional == nullptr || !additional->IsDiscountResources()) {
        return cost;
    }
    // Applied only when the state says its discount is on. A cost of 10 with a discount of 3 of
    // the same kind gives 7, and kinds that the discount does not name stay at full cost.
    return ResourceAdjustments::Discounted(cost, additional->GetDiscountResources());
}

// clang-format off
bool StateController::IsAllWorkersAtOnce() const { return Ask(&StateCapabilities::TaskState, &ITaskStateProvider::IsAllWorkersAtOnce, true); }
// These forwarders name a face, a method and the value to give when the current state lacks the
// face. `Ask` serves the const questions, `Order` the calls that return a value but may change the
// state, and `Tell` those that return nothing.
ECancelCommandType StateController::GetCancelType() const { return Ask(&StateCapabilities::TaskState, &ITaskStateProvider::GetCancelType, ECancelCommandType::Task); }
bool StateController::IsCheckPathToTarget() const { return Ask(&StateCapabilities::TaskState, &ITaskStateProvider::IsCheckPathToTarget, true); }
bool StateController::IsCheckCustomAbilityCreateTask() const { return Ask(&StateCapabilities::TaskState, &ITaskStateProvider::IsCheckCustomAbilityCreateTask, false); }
bool StateController::CheckCustomAbilityCreateTask() { return Order(&StateCapabilities::TaskState, &ITaskStateProvider::CheckCustomAbilityCreateTask, false); }
// The default of false matters beyond taps: IsLastState builds on it, so a state without this face
// counts as last.
bool StateController::IsInteractable() const { return Ask(&StateCapabilities::Interactable, &IInteractableTarget::IsInteractable, false); }
bool StateController::IsInteractableOrWorking() const { return Ask(&StateCapabilities::Interactable, &IInteractableTarget::IsInteractableOrWorking, false); }
bool StateController::IsProvideCustomPipeline() const { return Ask(&StateCapabilities::Interactable, &IInteractableTarget::IsProvideCustomPipeline, false); }
bool StateController::IsProvideCustomPostPipeline() const { return Ask(&StateCapabilities::Interactable, &IInteractableTarget::IsProvideCustomPostPipeline, false); }
bool StateController::IsInteractaion() const { return Ask(&StateCapabilities::Base, &BaseState::IsInteractaion, false); }
// No default is given, so the answer may be null, and the getters that read the balance check for
// it.
const BalanceSettings* StateController::GetBalanceSettings() const { return Ask(&StateCapabilities::BalanceSettings, &IBalanceSettingsProvider::GetBalanceSettings); }
ResourceStacks StateController::GetCostResources() const { return Ask(&StateCapabilities::Resource, &IResourceProvider::GetCostResources, ResourceStacks{}); }
ResourceStacks StateController::GetGiveResources() const { return Ask(&StateCapabilities::Win, &IWinProvider::GetGiveResources, ResourceStacks{}); }
std::optional<DropResources> StateController::GetDropResources() { return Order(&StateCapabilities::Resource, &IResourceProvider::GetDropResources, std::optional<DropResources>{}); }
void StateController::NotifyStartTask() { Tell(&StateCapabilities::PlayerNotify, &IPlayerNotifyController::NotifyStartTask); }
void StateController::NotifyPathBlocked() { Tell(&StateCapabilities::PlayerNotify, &IPlayerNotifyController::NotifyPathBlocked); }
void StateController::NotifyCanProvideResources(bool softMode) { Tell(&StateCapabilities::PlayerNotify, &IPlayerNotifyController::NotifyCanProvideResources, softMode); }
void StateController::NotifyHighlightGoal() { Tell(&StateCapabilities::PlayerNotify, &IPlayerNotifyController::NotifyHighlightGoal); }
void StateController::NotifyHighlightEntity() { Tell(&StateCapabilities::PlayerNotify, &IPlayerNotifyController::NotifyHighlightEntity); }
const HighlightSettings* StateController::GetHighlightSettings() const { return Ask(&StateCapabilities::PlayerNotify, &IPlayerNotifyController::GetHighlightSettings); }
bool StateController::IsShowingHint() const { return Ask(&StateCapabilities::Hint, &IHintProvider::IsShowingHint, false); }
void StateController::OnHintShown(UIHint& hint) { Tell(&StateCapabilities::Hint, &IHintProvider::OnHintShown, hint); }
// The fallback comes before the arguments of the forwarded method: OwnPosition() is the default,
// `type` goes to the state.
Vector3 StateController::GetHintPosition(EHintPositionType type) const { return Ask(&StateCapabilities::Hint, &IHintProvider::GetHintPosition, OwnPosition(), type); }
EHintPositionType StateController::GetHintTutorialPosition() const { return Ask(&StateCapabilities::HintTutorial, &IHintTutorialProvider::GetHintTutorialPosition, EHintPositionType::Down); }
const OutlineSettings* StateController::GetOutlineSettings() const { return Ask(&StateCapabilities::Outline, &IOutlineProvider::GetOutlineSettings); }
bool StateController::IsShowingOutline() const { return Ask(&StateCapabilities::Outline, &IOutlineProvider::IsShowingOutline, false); }
bool StateController::IsCheckPath() const { return Ask(&StateCapabilities::Outline, &IOutlineProvider::IsCheckPath, false); }
Vector3 StateController::GetOutlinePosition() const { return Ask(&StateCapabilities::Outline, &IOutlineProvider::GetOutlinePosition, OwnPosition()); }
Vector3 StateController::GetFXPosition() const { return Ask(&StateCapabilities::FXSettings, &IFXSettingsProvider::GetFXPosition, OwnPosition()); }
Vector3 StateController::GetProgressBarPosition() const { return Ask(&StateCapabilities::ProgressBar, &IProgressBarSettingsProvider::GetProgressBarPosition, OwnPosition()); }
Vector3 StateController::GetRoundProgressBarPosition() const { return Ask(&StateCapabilities::ProgressBar, &IProgressBarSettingsProvider::GetRoundProgressBarPosition, OwnPosition()); }
Vector3 StateController::GetTaskMarkerPosition() const { return Ask(&StateCapabilities::TaskMarker, &ITaskMarkerPositionProvider::GetTaskMarkerPosition, OwnPosition()); }
Vector3 StateController::GetCancelButtonPosition() const { return Ask(&StateCapabilities::TaskMarker, &ITaskMarkerPositionProvider::GetCancelButtonPosition, OwnPosition()); }
Vector3 StateController::GetGoalAttentionPosition() const { return Ask(&StateCapabilities::GoalAttention, &IGoalAttentionSettingsProvider::GetGoalAttentionPosition, OwnPosition()); }
Vector3 StateController::GetHammerBonusIconPosition() const { return Ask(&StateCapabilities::HammerBonus, &IHammerBonusProvider::GetHammerBonusIconPosition, OwnPosition()); }
void StateController::SetApplyingBonus(bool applying) { Tell(&StateCapabilities::HammerBonus, &IHammerBonusProvider::SetApplyingBonus, applying); }
Vector3 StateController::GetTapResourceSpawnPosition() const { return Ask(&StateCapabilities::FireworksStrike, &IFireworksStrikeProvider::GetTapResourceSpawnPosition, OwnPosition()); }
Vector3 StateController::GetEventItemSpawnPosition() const { return Ask(&StateCapabilities::EventItem, &IEventItemProvider::GetEventItemSpawnPosition, OwnPosition()); }
std::vector<BoosterSceneSettings> StateController::GetAppliedBoosters() const { return Ask(&StateCapabilities::Booster, &IBoosterProvider::GetAppliedBoosters, std::vector<BoosterSceneSettings>{}); }
EInputType StateController::GetInputType() const { return Ask(&StateCapabilities::Input, &IInputProvider::GetInputType, EInputType::Simple); }
// The default is an ordinary argument, so OwnBounds() is computed even when the state supplies its
// own bounds.
Engine::Rect StateController::GetBounds() const { return Ask(&StateCapabilities::Bounds, &IBounds::GetBounds, OwnBounds()); }
void StateController::OnInteractionProcessed(std::string_view event) { Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionProcessed, event); }
void StateController::OnInteractionCancelled() { Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionCancelled); }
// clang-format on

bool StateController::CancelTask() {
    // Having no task counts as success, because callers want to know whether the object is free.
    // False means that a task exists and could not be cancelled.
    if (_taskManager->GetTaskForTarget(*this) == nullptr) {
        return true;
    }
    return _taskManager->TryCancelTask(*this, true);
}

// What workers do

void StateController::OnInteractionStarted() {
    // The graph hears of the start before the state does, and the finish below keeps the same
    // order.
    SendFsmEvent("ON_INTERACTION_STARTED");
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionStarted);
}

void StateController::OnInteractionFinished(int multiplier) {
    if (const std::shared_ptr<Task> task = _taskManager->GetTaskForTarget(*this)) {
        // A task may have no worker assigned, and `front()` on an empty list is undefined. Only
        // the first worker goes into the comics signal.
        if (!task->GetAssignedWorkers().empty()) {
            _signalBus->Fire(WorkerComicsContextSignal{task->GetAssignedWorkers().front()});
        }
    }
    SendFsmEvent("ON_INTERACTION_FINISHED");
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionFinished, multiplier);
    // Both signals follow the state's own handling, so listeners see the object as the finish has
    // left it.
    _signalBus->Fire(InteractionFinishedSignal{});
    _signalBus->Fire(InteractionFinishedGlobalSignal{this});
}

bool StateController::IsLightAvailable() const {
    return _aviabilityHandler->IsLightAvailable();
}

bool StateController::IsAvailable() const {
    const IAviabilityHandler& handler = *_aviabilityHandler;
    // All four conditions must hold, and the checks stop at the first that fails.
    return handler.IsResourcesAvailable() && handler.IsPathAvailable() && handler.IsFrozenAvailable() &&
           handler.IsLightAvailable();
}

bool StateController::IsPathAvailable() const {
    return _aviabilityHandler->IsPathAvailable();
}

void StateController::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                              bool isPrimaryMode) {
    // The state alone fills the pipeline; without an Interactable face nothing is added, which
    // agrees with IsProvideCustomPipeline answering false.
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::ProvisionCustomPipeline, ai, task, worker,
         isPrimaryMode);
}

void StateController::ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                  IAIFacade& worker, bool isPrimaryMode) {
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::ProvisionCustomPostPipeline, ai, task, worker,
         isPrimaryMode);
}

// Resources over the states

ResourceStacks StateController::GetProvidedResources() const {
    // Covers the current state only and reads its balance; the totals below go over the whole
    // list.
    const BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->Give : ResourceStacks{};
}

ResourceStacks StateController::GetAllConsumedResources() const {
    // States of which one costs 10 and another 20 give two stacks, provided both are interactable
    // when asked.
    return CollectOverStates(GetStates(), [](const StateCapabilities& faces) {
        return OfInteractableBalance(faces, &BalanceSettings::Cost);
    });
}

ResourceStacks StateController::GetAllProvidedResources() const {
    return CollectOverStates(GetStates(), [](const StateCapabilities& faces) {
        return OfInteractableBalance(faces, &BalanceSettings::Give);
    });
}

ResourceStacks StateController::GetProvidedResourcesForAttention() const {
    // Unlike the two totals above, this asks the Resource face and does not filter by
    // interactability, so a state that takes no work now still shows what it could give.
    return CollectOverStates(GetStates(), [](const StateCapabilities& faces) {
        return faces.Resource != nullptr ? faces.Resource->GetProvidedResources() : ResourceStacks{};
    });
}

// Notifications

void StateController::NotifyFailedTask(ETaskFailedReason reason) {
    Tell(&StateCapabilities::PlayerNotify, &IPlayerNotifyController::NotifyFailedTask, reason);
    SendFsmEvent("TASK_FAILED");
    // A lack of resources sends both events, the general one first, so a graph can react to any
    // failure or to this one alone.
    if (reason == ETaskFailedReason::NotEnoughResources) {
        SendFsmEvent("TASK_FAILED_BY_RESOURCES");
    }
}

// Input

Engine::SceneObject* StateController::GetInputSceneObject() const {
    Engine::SceneObject* own = Ask(&StateCapabilities::Input, &IInputProvider::GetInputSceneObject);
    // A state may name another object to receive the taps; both a missing face and a null answer
    // lead back to the controller's object.
    return own != nullptr ? own : &Object();
}

Vector3 StateController::OwnPosition() const {
    return Object().GetPosition();
}

Engine::Rect StateController::OwnBounds() const {
    const Vector3 position = OwnPosition();
    // A square with sides of 1 in the plane of X and Y; the depth of the position is left out.
    return Rect::Around({position.X, position.Y}, DefaultBoundsSize);
}

// Boosters and bonuses, passed to every state

void StateController::AppliedBooster(const BoosterSceneSettings& settings) {
    // States that are not current get the booster too, so one entered later already has it.
    ForEachFace(&StateCapabilities::Booster, [&](IBoosterProvider& state) { state.AppliedBooster(settings); });
}

void StateController::AppliedBonus(BonusType bonusType, const ResourceStacks& stacks) {
    ForEachFace(&StateCapabilities::Bonus, [&](IBonusProvider& state) { state.AppliedBonus(bonusType, stacks); });
}

void StateController::RemoveBonus(BonusType bonusType) {
    ForEachFace(&StateCapabilities::Bonus, [&](IBonusProvider& state) { state.RemoveBonus(bonusType); });
}

void StateController::SetSpeedMultiplier(float multiplier) {
    ForEachFace(&StateCapabilities::RecoveryBonus,
                [&](IRecoveryBonusProvider& state) { state.SetSpeedMultiplier(multiplier); });
}

bool StateController::TrySetSpeedMultiplier(float multiplier) {
    bool isTaken = false;
    ForEachFace(&StateCapabilities::RecoveryBonus,
                [&](IRecoveryBonusProvider& state) { isTaken = state.TrySetSpeedMultiplier(multiplier); });
    return isTaken;
}

bool StateController::IsAvailableBonus() const {
    const IHammerBonusProvider* hammer = Current().HammerBonus;
    // Only a state that has the face can refuse; one without it passes on to the path check. Stock
    // and light are not asked here, unlike in IsAvailable.
    if (hammer != nullptr && !hammer->IsAvailableBonus()) {
        return false;
    }
    return _aviabilityHandler->IsPathAvailable();
}

void StateController::ApplyHammerBonus(float multiplier) {
    Tell(&StateCapabilities::HammerBonus, &IHammerBonusProvider::ApplyHammerBonus, multiplier);
    // The running task is cancelled before the finish is reported, so that the hammer takes the
    // place of the workers' own finish.
    _taskManager->TryCancelTask(*this, true);
    // The cast cuts off the fraction: a multiplier of 2.5 reaches the state as 2.
    OnInteractionFinished(static_cast<int>(multiplier));
    FinishWithHammerTask();
}

void StateController::FinishWithHammerTask() {
    // The task never enters the queue: it only lets the listeners of finished tasks see the hammer's work.
    const auto task = std::make_shared<Task>(this, ResourceStacks{}, 0.0f, ETaskPriority::Low, false, ETaskType::Sync);
    _taskManager->SetTaskStatus(*task, ETaskStatus::Finished);
}

bool StateController::CanBeFireworkRocketTarget() const {
    const IFireworksStrikeProvider* strike = Current().FireworksStrike;
    // Besides the state's own consent, the object must lie on the sub-level in play, be lit,
    // interactable and active, and have a way point. An object with a state graph is never a
    // target.
    return GetSubLevelType() == _subLevelManager->GetSubLevelType() && _aviabilityHandler->IsLightAvailable() &&
           IsInteractable() && _fsm == nullptr && _wayPoint != nullptr && strike != nullptr &&
           strike->CanBeFireworkRocketTarget() && Object().IsActiveInHierarchy();
}

void StateController::OnFireworkRocketHit() {
    Tell(&StateCapabilities::FireworksStrike, &IFireworksStrikeProvider::OnFireworkRocketHit);
    // If the task cannot be cancelled the hit ends here, with the state told of it but not
    // advanced.
    if (!CancelTask()) {
        return;
    }
    const BaseState* base = Current().Base;
    // Most of the method serves states that ask to be run to the end; the others get a single
    // attempt to change.
    if (base == nullptr || !base->ToLastStateAfterFireworkRocketHit()) {
        TryChangeStateAfterFireworkRocketHit();
        return;
    }
    // A copy, so the walk keeps its own list while the steps inside it run the states' code.
    const std::vector<IState*> states = GetStates();
    // The test looks at `states[index]`, but both moves act on the current state, so the walk
    // relies on each pass moving the object on by exactly one. With a target at 0, an animation
    // state at 1 and a target at 2, it changes the first, steps over the second and changes the
    // third. Any other kind of state ends it.
    for (size_t index = static_cast<size_t>(_currentState); index < states.size(); ++index) {
        const StateCapabilities& faces = states[index]->GetCapabilities();
        const bool isTarget = faces.Interactable != nullptr && faces.Interactable->IsInteractable() &&
                              faces.FireworksStrike != nullptr && faces.FireworksStrike->CanBeFireworkRocketTarget();
        if (isTarget) {
            TryChangeStateAfterFireworkRocketHit();
        } else if (faces.Base != nullptr && faces.Base->IsAnimationAfterInteraction()) {
            NextState();
        } else {
            break;
        }
    }
}

bool StateController::TryChangeStateAfterFireworkRocketHit() {
    // The start is reported even if the state then refuses the change; the finish follows only a
    // change that succeeded.
    OnInteractionStarted();
    // Read after the start has been reported, since that call runs state code and the current
    // state could have become another one.
    IFireworksStrikeProvider* strike = Current().FireworksStrike;
    if (strike == nullptr || !strike->TryChangeStateAfterFireworkRocketHit()) {
        return false;
    }
    // A rocket counts as one plain interaction, so nothing is multiplied.
    OnInteractionFinished(1);
    return true;
}

// Lighting

void StateController::StartLighting() {
    // Only the current state starts the effect, while StopLighting goes to all states, because the
    // one that started it may no longer be current.
    Tell(&StateCapabilities::BonusEffect, &IBonusEffectProvider::StartLighting);
    _isLight = true;
}

void StateController::StartLightRestorable() {
    Tell(&StateCapabilities::BonusEffect, &IBonusEffectProvider::StartLightRestorable);
    // While this flag is set, each step to another state starts the light again there. Calling
    // this from within such a step leaves the flag as it was.
    _isLightRestorable = true;
}

void StateController::StopLighting() {
    ForEachFace(&StateCapabilities::BonusEffect, [](IBonusEffectProvider& state) { state.StopLighting(); });
    _isLight = false;
}

void StateController::StopLightRestorable() {
    ForEachFace(&StateCapabilities::BonusEffect, [](IBonusEffectProvider& state) { state.StopLightRestorable(); });
    // Without this reset the next step would light the new state again.
    _isLightRestorable = false;
}

// The way-point graph

void StateController::AttachToPath() {
    if (_wayPoint != nullptr) {
        _pathGraph->ToggleSceneObjectAttachment(*_wayPoint, Object(), true);
    }
}

void StateController::DetachFromPath() {
    if (_wayPoint == nullptr) {
        return;
    }
    // Listeners hear of the detachment before the graph is changed. An object without a way point
    // leaves silently, as it held nothing.
    _signalBus->Fire(InteractableDeattachedSignal{this});
    _pathGraph->ToggleSceneObjectAttachment(*_wayPoint, Object(), false);
}

void StateController::SinkLayers(int layers) {
    // The result stops at Layer0: an object two layers above it, sunk by 5, ends on Layer0 and not
    // below.
    const int layer = std::max(static_cast<int>(Layer) - layers, static_cast<int>(EVirtualLayer::Layer0));
    if (layer == static_cast<int>(Layer)) {
        // Nothing moved, so the realignment can be skipped.
        return;
    }
    Layer = static_cast<EVirtualLayer>(layer);
    Realign();
}

void StateController::SetWayPoint(WayPoint* point) {
    // The old point has to be released before the pointer is overwritten, or the graph would keep
    // the object attached to it. Passing null just leaves the object detached.
    DetachFromPath();
    _wayPoint = point;
    AttachToPath();
}

// Sub-levels

void StateController::RecalculateSubLevel() {
    const Vector3 position = Object().GetPosition();
    // The sub-level follows from X and Y alone, so this has to be called again after the object
    // has been moved.
    SetSubLevelType(SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y));
}

}  // namespace Game
