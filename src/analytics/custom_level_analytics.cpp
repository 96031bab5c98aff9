/*
 * Turns game signals into the numbers that a level's designer asked to measure. Initialize
 * resolves the services, subscribes the handlers and opens one empty entry per listed general
 * event. From then on a handler walks the configured entries and writes to those whose action and
 * targets match its signal, through Update, which leaves completed entries alone. Enemies from a
 * spawner that a DestroyedEnemiesCount entry targets are remembered together with it, and later
 * handlers consult that list. A value stays unset until its first write, and GetEventData replaces
 * what is still unset with a default.
 */
#include "analytics/custom_level_analytics.h"

#include <algorithm>
#include <typeinfo>

#include "core/collections/array_extensions.h"
#include "core/logging/log.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/delivery/custom_return_state.h"
#include "interactables/kinds/taps/pickups/meta_resources_base_state.h"
#include "level/goals/goal_signals.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "level/timer/time_manager.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

/// What a time, or another value that counts nothing, reads before it is measured.
constexpr const char* NoValue = "-";

// Decides how an unset entry is sent: true gives the mark, false gives 0. The floor-change amount
// is on the list although it is no time, because 0 is a real reading there and must differ from
// "the floor never changed".
bool HasNoValueMark(EAnalyticsAction action) {
    using enum EAnalyticsAction;
    return action == InteractionFinishTime || action == ControllerInteractionFinishTime || action == GoalCompleteTime ||
           action == FirstDestroyEnemyTime || action == FirstInteractionFinishTime ||
           action == FirstFloorChangeCollectedResourceCount;
}

// The two upgrades hold times. The other general events are counts, so 0 is a proper reading for
// them while unset.
bool HasNoValueMark(EGeneralEvent event) {
    return event == EGeneralEvent::van_upgrade_2 || event == EGeneralEvent::van_upgrade_3;
}

bool IsIn(EAnalyticsAction action, std::initializer_list<EAnalyticsAction> actions) {
    return std::ranges::find(actions, action) != actions.end();
}

// Matches the very same state object, not just its type. Without the null check, an entry with no
// TargetState would match a controller whose current state is no BaseState, as both sides would
// then be null.
bool IsCurrentState(const StateController& controller, const BaseState* state) {
    return state && dynamic_cast<const BaseState*>(controller.GetCurrentState()) == state;
}

// The last write wins until one comes with completes set; after that the value is frozen. A
// "first" time written at 4200 therefore stays 4200 when the same thing happens again at 9000.
void Update(AnalyticsEvent& event, int value, bool completes = false) {
    if (event.IsEventComplete) {
        return;
    }
    event.Data = value;
    event.IsEventComplete = completes;
}

// An unset value counts as 0, so adding 3 and then 2 gives 5. Adding 0 still turns an unset value
// into a set 0.
void Increase(AnalyticsEvent& event, int count = 1) {
    Update(event, event.Data.value_or(0) + count);
}

/// A level object that lies free on the map: all its states are plain gifts that cost nothing.
bool IsFreeResource(const IInteractableTarget* target) {
    const auto* controller = dynamic_cast<const StateController*>(target);
    if (!controller || controller->GetStates().empty()) {
        return false;
    }
    // Being plain and free is not enough, as at least one state must also give something. Two free
    // states of which one gives food make a free resource; two that give nothing do not.
    bool givesSomething = false;
    for (const IState* state : controller->GetStates()) {
        const auto* base = dynamic_cast<const BaseState*>(state);
        // typeid compares the exact class, so a state derived from one of these three is not
        // plain, though a dynamic_cast would accept it. The null check comes first because typeid
        // on a dereferenced null pointer throws.
        const bool isPlainKind =
            base && (typeid(*base) == typeid(BaseState) || typeid(*base) == typeid(MetaResourcesBaseState) ||
                     typeid(*base) == typeid(CustomReturnState));
        // One state that is of another kind or has a cost rules out the whole object. A null base
        // is never plain, so the cost is not read through it.
        if (!isPlainKind || !base->GetCostResources().empty()) {
            return false;
        }
        givesSomething = givesSomething || !base->GetGiveResources().empty();
    }
    return givesSomething;
}

}  // namespace

// The designer's measurement

void AnalyticsEvent::Describe(Fields& fields) {
    // Data and IsEventComplete are not described here: they are filled during play, not
    // configured.
    fields("Action", Action);
    fields("TargetState", TargetState);
    fields("TargetStateController", TargetStateController);
    fields("TargetStateControllers", TargetStateControllers);
    fields("TargetStates", TargetStates);
    fields("TargetEnemySpawner", TargetEnemySpawner);
    fields("ResourceType", ResourceType);
    fields("EventID", EventID);
}

// FirstDestroyEnemyTime shows both the state and the controller. Its handler reads only the
// controller, which ValidateEvents derives from the state when none is set.
bool AnalyticsEvent::IsStateHidden() const {
    using enum EAnalyticsAction;
    return !IsIn(Action, {InteractionFinishTime, StateUseCount, FirstDestroyEnemyTime, FirstInteractionFinishTime});
}

// The listed actions are those whose handlers compare TargetStateController. A new action that
// matches by controller belongs here too, or its field stays hidden.
bool AnalyticsEvent::IsControllerHidden() const {
    using enum EAnalyticsAction;
    return !IsIn(Action, {CollectedResourcesCount, SpawnedEnemiesCount, DestroyedEnemiesCount, TaskCancelCount,
                          ControllerInteractionFinishTime, GoalCompleteTime, FirstDestroyEnemyTime});
}

bool AnalyticsEvent::IsManyObjectHidden() const {
    return !IsIn(Action, {EAnalyticsAction::ManyObjectTaskCancelCount, EAnalyticsAction::ManyObjectsUseCount});
}

// Only this action reads ResourceType. It is also the one that ValidateEvents accepts without a
// target.
bool AnalyticsEvent::IsResourceTypeHidden() const {
    return Action != EAnalyticsAction::FirstFloorChangeCollectedResourceCount;
}

// The component

void CustomLevelAnalytics::Describe(Fields& fields) {
    fields("Events", _events);
    fields("GeneralEvents", _generalEvents);
}

void CustomLevelAnalytics::InstallBindings(DiContainer& container) {
    container.BindComponent(*this);
}

void CustomLevelAnalytics::Initialize() {
    DiContainer& container = Object().GetContainer();
    // The service pointers are all set before the first subscription, since the handlers use them
    // without null checks.
    _signalBus = &container.GetSignalBus();
    _timeManager = &container.Resolve<TimeManager>();
    _interactableManager = &container.Resolve<IInteractableManager>();
    _resourceManager = &container.Resolve<ResourceManager>();
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnDroppedResourcesCollected);
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnSpawnEnemy);
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnGameStateChanged);
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnInteractionFinished);
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnGoalEvent);
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnSubLevelChanged);
    _signalBus->Subscribe(this, &CustomLevelAnalytics::OnBaseBuildingUpgrade);
    // Fills in missing controllers, which many handlers compare, so it has to run before signals
    // are expected to match.
    ValidateEvents();
    // The presence of a key is what switches a general event on: SetGeneral ignores events without
    // one, and GetEventData sends only those that have one.
    for (EGeneralEvent event : _generalEvents) {
        _generalEventsDictionary.Set(event, std::nullopt);
    }
}

void CustomLevelAnalytics::Dispose() {
    // The bus is null if Initialize never ran, and then there is nothing to unsubscribe.
    if (_signalBus) {
        _signalBus->UnsubscribeAll(this);
    }
}

// Faulty entries are logged by their zero-based place in the list but kept. One without an ID is
// later left out of the record; one without a target matches nothing and is sent with its default.
void CustomLevelAnalytics::ValidateEvents() {
    for (size_t index = 0; index < _events.size(); ++index) {
        AnalyticsEvent& event = _events[index];
        if (event.EventID.empty()) {
            Log::TraceErrorFormat(GameLogTag::Analytics, "CustomAnalytics: Analytics event #{0} ID is empty", index);
        }
        // A controller that the designer set is kept. Otherwise the one above the state's object
        // is used, so an entry with only a state can also be matched by controller.
        if (event.TargetState && !event.TargetStateController) {
            event.TargetStateController = event.TargetState->Object().GetComponentInParent<StateController>();
        }
        const bool hasTarget = event.TargetStateController || event.TargetState ||
                               !event.TargetStateControllers.empty() || !event.TargetStates.empty() ||
                               !event.TargetEnemySpawner.empty();
        if (!hasTarget && event.Action != EAnalyticsAction::FirstFloorChangeCollectedResourceCount) {
            Log::TraceErrorFormat(GameLogTag::Analytics, "CustomAnalytics: Analytics event #{0} target is empty",
                                  index);
        }
    }
}

Json CustomLevelAnalytics::GetEventData() {
    // The remaining free resources are counted at the moment of the call, so the result depends on
    // what the interactable manager still holds. A later call counts again.
    if (IsListed(EGeneralEvent::resources_end)) {
        SetGeneral(EGeneralEvent::resources_end, CountFreeResources());
    }
    Json data = Json::Object();
    for (const AnalyticsEvent& event : _events) {
        if (event.EventID.empty() || event.Action == EAnalyticsAction::None) {
            continue;
        }
        // Tests whether a value was written, not whether it differs from 0: a measured 0 is sent
        // as 0 even where an unset value would get the mark.
        if (event.Data) {
            data.Set(event.EventID, *event.Data);
        } else if (HasNoValueMark(event.Action)) {
            data.Set(event.EventID, NoValue);
        } else {
            data.Set(event.EventID, 0);
        }
    }
    for (const auto& [event, value] : _generalEventsDictionary) {
        if (event == EGeneralEvent::None) {
            continue;
        }
        // The enumerator's own name is the key in the record, so renaming one changes the data
        // that is sent. Two cancellations go out as "cancels": 2.
        const std::string name(EnumName(event));
        if (value) {
            data.Set(name, *value);
        } else if (HasNoValueMark(event)) {
            data.Set(name, NoValue);
        } else {
            data.Set(name, 0);
        }
    }
    return data;
}

// Counting

int CustomLevelAnalytics::PlayedMilliseconds() const {
    // The cast cuts off fractions: 12.3456 becomes 12345. An int holds about 24 days of
    // milliseconds.
    return static_cast<int>(_timeManager->GetLevelRealTime() * 1000);
}

bool CustomLevelAnalytics::IsListed(EGeneralEvent event) const {
    return _generalEventsDictionary.Contains(event);
}

void CustomLevelAnalytics::SetGeneral(EGeneralEvent event, int value) {
    // An unlisted event has no entry and the value is dropped, so callers need not check first.
    if (std::optional<int>* entry = _generalEventsDictionary.Find(event)) {
        *entry = value;
    }
}

// Counts objects, not the amounts they give: one object that gives 5 adds 1.
int CustomLevelAnalytics::CountFreeResources() const {
    const auto& targets = _interactableManager->GetInteractableTargets();
    return static_cast<int>(std::ranges::count_if(targets, IsFreeResource));
}

// Both halves of the pair must match. A null spawner finds nothing, because OnSpawnEnemy never
// stores one.
bool CustomLevelAnalytics::IsRemembered(const StateController* enemy, const StateController* spawner) const {
    return std::ranges::any_of(_enemies, [enemy, spawner](const SpawnedEnemy& remembered) {
        return remembered.Enemy == enemy && remembered.Spawner == spawner;
    });
}

void CustomLevelAnalytics::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::BoosterApplying && signal.NewGameState != GameState::Gameplay) {
        return;
    }
    if (IsListed(EGeneralEvent::resources_start) || IsListed(EGeneralEvent::resources_end)) {
        SetGeneral(EGeneralEvent::resources_start, CountFreeResources());
    }
}

void CustomLevelAnalytics::OnBaseBuildingUpgrade(const BaseBuildingUpgrade& signal) {
    // States 2 and 5 share one entry, as do 3 and 6, so the later of the two replaces the earlier
    // time. Other states, such as 4, record nothing.
    if (signal.State == 2 || signal.State == 5) {
        SetGeneral(EGeneralEvent::van_upgrade_2, PlayedMilliseconds());
    } else if (signal.State == 3 || signal.State == 6) {
        SetGeneral(EGeneralEvent::van_upgrade_3, PlayedMilliseconds());
    }
}

void CustomLevelAnalytics::OnSpawnEnemy(const SpawnEnemySignal& signal) {
    auto* enemy = dynamic_cast<StateController*>(signal.EnemyData.Enemy);
    auto* spawner = dynamic_cast<StateController*>(signal.EnemyData.Spawner);
    for (AnalyticsEvent& event : _events) {
        // The null check matters: an entry without a controller would otherwise match a spawner
        // that is missing or is no StateController.
        if (event.TargetStateController != spawner || !spawner) {
            continue;
        }
        if (event.Action == EAnalyticsAction::SpawnedEnemiesCount) {
            Increase(event);
        } else if (event.Action == EAnalyticsAction::DestroyedEnemiesCount) {
            // Nothing removes these pairs during the level. Their pointers are only compared,
            // never dereferenced, and code that starts to follow them would need the objects to be
            // still alive.
            _enemies.push_back({enemy, spawner});
        }
    }
}

void CustomLevelAnalytics::OnInteractionFinished(const InteractionFinishedGlobalSignal& signal) {
    StateController* controller = signal.StateController;
    if (!controller) {
        return;
    }
    // The loop does not stop at a match, so one finished interaction can feed several entries.
    for (AnalyticsEvent& event : _events) {
        switch (event.Action) {
            case EAnalyticsAction::InteractionFinishTime:
                // Compares the state that the controller is in when the signal arrives, so the
                // signal has to come before the controller moves on to its next state.
                if (IsCurrentState(*controller, event.TargetState)) {
                    Update(event, PlayedMilliseconds());
                }
                break;
            case EAnalyticsAction::FirstInteractionFinishTime:
                if (IsCurrentState(*controller, event.TargetState)) {
                    Update(event, PlayedMilliseconds(), true);
                }
                break;
            case EAnalyticsAction::StateUseCount:
                if (IsCurrentState(*controller, event.TargetState)) {
                    Increase(event);
                }
                break;
            case EAnalyticsAction::CollectedResourcesCount: {
                const BalanceSettings* balance = controller->GetBalanceSettings();
                // Only the first given resource counts: giving 3 of one kind and 2 of another adds
                // 3. The emptiness check must come before front(), which is undefined on an empty
                // list. Dropped resources reach the same entry through
                // OnDroppedResourcesCollected.
                if (controller == event.TargetStateController && balance && !balance->Give.empty()) {
                    Increase(event, balance->Give.front().ResourceCount);
                }
                break;
            }
            case EAnalyticsAction::DestroyedEnemiesCount:
                // For a remembered enemy, a finished interaction is what counts as its
                // destruction.
                if (IsRemembered(controller, event.TargetStateController)) {
                    Increase(event);
                }
                break;
            case EAnalyticsAction::ControllerInteractionFinishTime:
                if (controller == event.TargetStateController) {
                    Update(event, PlayedMilliseconds());
                }
                break;
            case EAnalyticsAction::FirstDestroyEnemyTime:
                if (IsRemembered(controller, event.TargetStateController)) {
                    Update(event, PlayedMilliseconds(), true);
                }
                break;
            case EAnalyticsAction::ManyObjectsUseCount: {
                const auto* current = dynamic_cast<const BaseState*>(controller->GetCurrentState());
                const bool byState = current && ArrayExtensions::Contains(event.TargetStates, current);
                const bool byObject = ArrayExtensions::Contains(event.TargetStateControllers, controller);
                // The two matches add up: a controller that is listed itself and is in a listed
                // state adds 2, and one that matches neither way adds 0.
                Increase(event, static_cast<int>(byState) + static_cast<int>(byObject));
                break;
            }
            default:
                break;
        }
    }
}

void CustomLevelAnalytics::OnDroppedResourcesCollected(const DroppedResourcesCollectedSignal& signal) {
    for (AnalyticsEvent& event : _events) {
        if (event.Action != EAnalyticsAction::CollectedResourcesCount || !event.TargetStateController) {
            continue;
        }
        // Both targets are cast to the interface type so that the same base pointers are compared.
        // The state is checked for null first, or a missing spawner would match an entry without a
        // state.
        const bool isSpawner =
            signal.Spawner == static_cast<IInteractableTarget*>(event.TargetStateController) ||
            (event.TargetState && signal.Spawner == static_cast<IInteractableTarget*>(event.TargetState));
        if (isSpawner) {
            Increase(event, signal.DroppedResource.ResourceCount);
        }
    }
}

void CustomLevelAnalytics::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus != ETaskStatus::Cancelled || !signal.Task) {
        return;
    }
    // A cancelled task whose target is no StateController is ignored altogether, even by the
    // general count.
    if (auto* target = dynamic_cast<StateController*>(signal.Task->GetTarget())) {
        OnTaskCancelled(*target);
    }
}

void CustomLevelAnalytics::OnTaskCancelled(StateController& target) {
    if (std::optional<int>* cancels = _generalEventsDictionary.Find(EGeneralEvent::cancels)) {
        *cancels = cancels->value_or(0) + 1;
    }
    const auto* current = dynamic_cast<const BaseState*>(target.GetCurrentState());
    for (AnalyticsEvent& event : _events) {
        if (event.Action == EAnalyticsAction::TaskCancelCount && event.TargetStateController == &target) {
            Increase(event);
        } else if (event.Action == EAnalyticsAction::ManyObjectTaskCancelCount) {
            // Counts each occurrence rather than mere presence. If the target is listed once, its
            // current state is listed once and it is no remembered enemy, one cancellation adds 1
            // + 1 + 0 = 2.
            int count = static_cast<int>(std::ranges::count(event.TargetStateControllers, &target));
            count += static_cast<int>(std::ranges::count(event.TargetStates, current));
            for (const SpawnedEnemy& enemy : _enemies) {
                const bool isWatched = ArrayExtensions::Contains(event.TargetEnemySpawner, enemy.Spawner);
                count += static_cast<int>(enemy.Enemy == &target && isWatched);
            }
            Increase(event, count);
        }
    }
}

void CustomLevelAnalytics::OnGoalEvent(const GoalEventSignal& signal) {
    const auto* target = dynamic_cast<const StateController*>(signal.GoalTarget);
    // Only the first matching entry gets the time, unlike in the other handlers. Requiring a
    // target keeps a signal without one from matching an entry that has no controller.
    const auto found = std::ranges::find_if(_events, [target](const AnalyticsEvent& event) {
        return event.Action == EAnalyticsAction::GoalCompleteTime && target && event.TargetStateController == target;
    });
    if (found != _events.end()) {
        Update(*found, PlayedMilliseconds());
    }
}

void CustomLevelAnalytics::OnSubLevelChanged(const SubLevelChangedSignal& /*signal*/) {
    // exchange sets the flag and returns its old value, so only the first change of sub-level gets
    // past this line. The flag is never reset.
    if (std::exchange(_isFloorChanged, true)) {
        return;
    }
    for (AnalyticsEvent& event : _events) {
        if (event.Action == EAnalyticsAction::FirstFloorChangeCollectedResourceCount) {
            Update(event, _resourceManager->GetResourceCount(event.ResourceType), true);
        }
    }
}

const ComponentType<CustomLevelAnalytics> customLevelAnalyticsType;

}  // namespace Game
