/*
 * Follows the game's state changes to place event items on a level, release them and report them.
 * When loading ends, objects are drawn into _eventTargetsList; for the seasonal event this happens
 * only on levels that carry evidence. During play, the destroyed and detached signals reach
 * Release, which spawns an item and takes its object off the list. Pickups raise _collectCount,
 * which goes to the event manager when the victory state is left, while a seasonal win is recorded
 * as that state is entered. Initialize must run first, because state changes are ignored without
 * _currentEvents.
 */
#include "meta/event_items/event_level_handler.h"

#include <cmath>
#include <limits>

#include "content/icons/ui_icon_locator.h"
#include "core/collections/array_extensions.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/taps/pickups/event_item_tap.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/level_enums.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "meta/events/i_event.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

/// A fraction below this is taken for the rounding of a whole number.
constexpr double FractionEpsilon = 0.0001;

// An item pulses once as it lands, and glints again and again until it is picked up.
constexpr float PulseStep = 0.5f;
constexpr float PulseHigh = 1.2f;
constexpr float PulseLow = 0.8f;
constexpr float HighlightPause = 0.5f;
// It hops from the cleared object to a way point beside the road.
constexpr float HopTime = 0.3f;
constexpr float HopHeight = 0.5f;

// Callers must test the result, as an object without way points gives null.
WayPoint* FirstWayPoint(const StateController& target) {
    const std::vector<WayPoint*> points = target.GetWayPoints();
    return points.empty() ? nullptr : points.front();
}

bool IsCollectEvent(const IEvent& event) {
    return dynamic_cast<const IEventCollectItemOnLevel*>(&event) != nullptr;
}

}  // namespace

// The names are strings of their own, so renaming a member doesn't rename its field.
void EvidenceCharacterPair::Describe(Fields& fields) {
    fields("Character", Character);
    fields("EvidanceSprites", EvidanceSprites);
}

// Lifetime

void EventLevelHandler::Initialize() {
    _signalBus->Subscribe(this, &EventLevelHandler::OnGameStateChanged);
    // The list is fetched once and shared; a null one makes OnGameStateChanged do nothing.
    _currentEvents = _eventManager->GetCurrentEvents();
}

void EventLevelHandler::Dispose() {
    _isInitialized = false;
    _signalBus->Unsubscribe(this, &EventLevelHandler::OnGameStateChanged);
    // Both release signals are dropped even if SubscribeToReleases never ran; clearing the flag
    // lets a later set-up subscribe again.
    _signalBus->Unsubscribe<InteractableDestroyedSignal>(this);
    _signalBus->Unsubscribe<InteractableDeattachedSignal>(this);
    _isSubscribedToReleases = false;
    // These are plain pointers to objects that the handler doesn't own, so none is kept past this
    // point.
    _eventTargetsList.clear();
}

EItemType EventLevelHandler::GetItemType() const {
    // The key is the only kind of item that an event places.
    return EItemType::Key;
}

// The level's course

void EventLevelHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (!_currentEvents) {
        return;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const ELevelType levelType = save.GetTypeLevel();
    // The visit holds the list, and each event, for as long as it runs: a reaction may drop them from the manager.
    const std::shared_ptr<const EventManager::EventList> events = _currentEvents;
    // Entering victory is handled ahead of the loop, so a win is recorded once however many events
    // the list holds.
    if (signal.NewGameState == GameState::Victory && levelType == ELevelType::Halloween && save.GetIsEventABTest()) {
        RecordSeasonalWin();
    }
    for (const std::shared_ptr<IEvent>& event : *events) {
        // The flag concerns the whole list, so finding it off ends the visit instead of skipping
        // one event.
        if (!save.GetIsEventABTest()) {
            Log::Trace(GameLogTag::Events, "EventLevelHandler: Event test no enable! Ignore.");
            return;
        }
        if (!event) {
            continue;
        }
        // Both cases look at the state being left: items are placed once loading is over, and
        // handed in once the victory state ends.
        if (signal.OldGameState == GameState::LevelLoading) {
            OnLevelLoaded(event, levelType);
        } else if (signal.OldGameState == GameState::Victory) {
            OnVictoryLeft(event, levelType);
        }
    }
}

void EventLevelHandler::OnLevelLoaded(const std::shared_ptr<IEvent>& event, ELevelType levelType) {
    const bool isActive = event->GetEventState() == EEventState::Active;
    const bool isEventLevel = levelType == ELevelType::Strike5 || levelType == ELevelType::Halloween;
    // An ordinary level takes collect events only, and a Halloween level the seasonal event only.
    // A Strike5 level, or an event that isn't active, falls through to the trace.
    if (!isEventLevel && isActive) {
        if (IsCollectEvent(*event)) {
            SetUpCollectEvent(*event);
        }
    } else if (levelType == ELevelType::Halloween && isActive) {
        if (const auto* seasonal = dynamic_cast<const IEventHalloween*>(event.get())) {
            PlaceEvidence(*seasonal);
        }
    } else {
        Log::Trace(GameLogTag::Events, "EventLevelHandler: Current event no found! Ignore.");
    }
}

void EventLevelHandler::OnVictoryLeft(const std::shared_ptr<IEvent>& event, ELevelType levelType) {
    if (event->GetEventState() != EEventState::Active || levelType == ELevelType::Strike5 || !IsCollectEvent(*event)) {
        return;
    }
    // The count isn't kept per event: each active collect event in the list is given the same
    // total. A level left without passing through victory hands in nothing.
    _saveManager->GetActiveStorage().SetCollectEventItem(_collectCount);
    _eventManager->CollectItems(event->GetId(), _collectCount);
}

void EventLevelHandler::RecordSeasonalWin() {
    // Release raises the flag, so a level won without clearing the chosen object reports the level
    // alone.
    if (_isEvidenceReleased) {
        _eventManager->HalloweenEvidenceFound();
    }
    _eventManager->HalloweenLevelDone();
}

// Placing

int EventLevelHandler::CountItems(float probability, float random) {
    // The conversion to int further down needs a finite number, so infinity and NaN are turned
    // away here together with zero and negative values.
    if (!std::isfinite(probability) || probability <= 0) {
        return 0;
    }
    // The whole part is certain and the fraction is the chance of one more. For 2.4, a random of
    // 0.3 gives 3 items and one of 0.5 gives 2.
    const double whole = std::trunc(static_cast<double>(probability));
    const double fraction = static_cast<double>(probability) - whole;
    // No level has room for more, and the one more must still fit.
    int count = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    // The first test matters when random is 0: 2.00001 would otherwise give 3 items, because even
    // its tiny fraction passes the second test.
    if (fraction > FractionEpsilon && fraction >= static_cast<double>(random)) {
        count += 1;
    }
    return count;
}

void EventLevelHandler::SetUpCollectEvent(const IEvent& event) {
    std::vector<StateController*> candidates = FoundEventTargets();
    const int count = CountItems(event.GetProbability(_energyManager->GetCurrentEnergy()), Random::Value());
    // Objects are drawn without being put back, so the loop also ends when they run out: a count
    // of 5 with 3 candidates draws all 3.
    for (int drawn = 0; drawn < count && !candidates.empty(); ++drawn) {
        // The upper bound has to be exclusive, or the index could equal the size and point past
        // the end.
        const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        StateController* target = candidates[index];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        // A second collect event draws from the same objects; each still releases one item.
        if (!ArrayExtensions::Contains(_eventTargetsList, target)) {
            _eventTargetsList.push_back(target);
        }
    }
    SubscribeToReleases();
    const std::string spriteName = std::string(EnumName(GetItemType())) + "ItemTap";
    // The icon may arrive after this handler is gone, hence the weak reference. SpawnItem uses
    // whatever sprite is stored at the moment of the release.
    _uiIconLocator->GetIconToStringAsync(spriteName, [self = Weak<EventLevelHandler>(this)](Asset<Sprite> sprite) {
        if (self) {
            self->_spriteForCurrentEvent = std::move(sprite);
        }
    });
    _isInitialized = true;
}

bool EventLevelHandler::IsEvidenceLevel(int level, int levelCount, int evidenceCount) {
    if (evidenceCount <= 0) {
        return false;
    }
    // Integer division spaces the pieces evenly. With 10 levels and 3 pieces the step is 3, so
    // levels 2, 5 and 8 qualify, counted from 0. More pieces than levels gives a step of 0, which
    // is tested first because a remainder by zero is undefined. Level 0 never qualifies, even with
    // a step of 1.
    const int step = levelCount / evidenceCount;
    return step > 0 && level != 0 && (level + 1) % step == 0;
}

void EventLevelHandler::PlaceEvidence(const IEventHalloween& event) {
    const std::optional<int> level = event.GetCurrentLevel();
    const int levelCount = static_cast<int>(event.GetAllLevels().size());
    // The checks go from level to object to picture, and nothing is stored until all of them hold,
    // so a level without evidence leaves the target list and the sprite untouched.
    if (!level || !IsEvidenceLevel(*level, levelCount, event.GetEvidanceCount())) {
        return;
    }
    const std::vector<StateController*> candidates = FoundEventTargets();
    if (candidates.empty()) {
        return;
    }
    const std::optional<Asset<Sprite>> sprite = FindEvidenceSprite(event);
    if (!sprite) {
        return;
    }
    _spriteForCurrentEvent = *sprite;
    _eventTargetsList.push_back(candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))]);
    SubscribeToReleases();
}

std::optional<Asset<Sprite>> EventLevelHandler::FindEvidenceSprite(const IEventHalloween& event) const {
    // If the settings list a suspect twice, the first pair is used.
    const auto pair = std::ranges::find(*_evidencePairs, event.GetTargetCharacter(), &EvidenceCharacterPair::Character);
    if (pair == _evidencePairs->end()) {
        Log::TraceErrorFormat(GameLogTag::Events, "EventLevelHandler: No evidence for {0}", event.GetTargetCharacter());
        return std::nullopt;
    }
    const std::vector<bool>& progress = event.GetEvidenceProgress();
    // The number of pieces already found is the index of the next picture: two true entries lead
    // to EvidanceSprites[2], the third one. It makes no difference which entries are true, only
    // how many.
    const auto found = static_cast<size_t>(std::ranges::count(progress, true));
    // A save of an older event may count more pieces than the suspect has pictures.
    if (found >= pair->EvidanceSprites.size()) {
        Log::TraceErrorFormat(GameLogTag::Events, "EventLevelHandler: No evidence picture {0} for {1}", found,
                              event.GetTargetCharacter());
        return std::nullopt;
    }
    return pair->EvidanceSprites[found];
}

void EventLevelHandler::SubscribeToReleases() {
    if (_isSubscribedToReleases) {
        return;
    }
    _isSubscribedToReleases = true;
    // The casts choose between the two CheckAndSpawnItem overloads, since the name alone doesn't
    // say which one is meant.
    _signalBus->Subscribe(this, static_cast<void (EventLevelHandler::*)(const InteractableDestroyedSignal&)>(
                                    &EventLevelHandler::CheckAndSpawnItem));
    _signalBus->Subscribe(this, static_cast<void (EventLevelHandler::*)(const InteractableDeattachedSignal&)>(
                                    &EventLevelHandler::CheckAndSpawnItem));
}

// Choosing the objects

std::vector<StateController*> EventLevelHandler::FoundEventTargets() const {
    // Objects on the way to a goal are preferred; only when there are none does the search widen
    // to all interactables marked as item targets.
    std::vector<StateController*> found = TargetsOnTheGoalPaths();
    if (!found.empty()) {
        return found;
    }
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller && controller->IsItemEventTargetObject && !ArrayExtensions::Contains(found, controller)) {
            found.push_back(controller);
        }
    }
    return found;
}

std::vector<StateController*> EventLevelHandler::TargetsOnTheGoalPaths() const {
    std::vector<StateController*> found;
    for (const IGoal* goal : _goalManager->GetAllGoals()) {
        for (IGoalTarget* goalTarget : goal->GetGoalTargets()) {
            if (const auto* target = dynamic_cast<const StateController*>(goalTarget)) {
                // One list is passed along for all goals, so an object that lies on several paths
                // is added once and isn't likelier to be drawn.
                AddTargetsOnPath(*target, found);
            }
        }
    }
    return found;
}

const StateController* EventLevelHandler::FindHome(const StateController& target) const {
    // The result is null when the building isn't a StateController and also when there is no
    // building, since a dynamic_cast of null gives null.
    return dynamic_cast<const StateController*>(
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, target.GetSubLevelType()));
}

void EventLevelHandler::AddTargetsOnPath(const StateController& target, std::vector<StateController*>& found) const {
    const StateController* home = FindHome(target);
    const WayPoint* from = FirstWayPoint(target);
    const WayPoint* to = home ? FirstWayPoint(*home) : nullptr;
    if (!from || !to) {
        return;
    }
    // The path's status isn't looked at, so one that isn't Ok still supplies objects, whereas
    // FindLandingPoint insists on Ok.
    const PathPtr path = _pathGraph->SearchPath(*from, *to, false);
    if (!path) {
        return;
    }
    for (const WayPoint* point : path->WayPoints) {
        for (SceneObject* object : point->GetSceneObjects()) {
            auto* controller = object ? object->GetComponent<StateController>() : nullptr;
            // The home building is kept out, while the goal's own object may be chosen if it is
            // marked and stands at a point of the path.
            if (controller && controller != home && controller->IsItemEventTargetObject &&
                !ArrayExtensions::Contains(found, controller)) {
                found.push_back(controller);
            }
        }
    }
}

// Releasing

void EventLevelHandler::CheckAndSpawnItem(const InteractableDestroyedSignal& signal) {
    // An object that sends both signals during play still releases once, because Release takes it
    // off the list the first time.
    Release(signal.InteractableTarget);
}

void EventLevelHandler::CheckAndSpawnItem(const InteractableDeattachedSignal& signal) {
    Release(signal.InteractableTarget);
}

void EventLevelHandler::Release(IInteractableTarget* target) {
    auto* controller = dynamic_cast<StateController*>(target);
    // Outside of Gameplay the object stays on the list: clearing it then neither spawns an item
    // nor uses up its place.
    if (!controller || _gameManager->GetCurrentState() != GameState::Gameplay ||
        !ArrayExtensions::Contains(_eventTargetsList, controller)) {
        return;
    }
    const bool isSeasonal = IsSeasonalLevel();
    SpawnItem(*controller, isSeasonal);
    // The flag goes up on the release and not on a pickup, so RecordSeasonalWin reports the piece
    // even if the player never taps the item.
    _isEvidenceReleased = _isEvidenceReleased || isSeasonal;
    // Also when nothing could spawn: an object releases at most one item.
    std::erase(_eventTargetsList, controller);
}

bool EventLevelHandler::IsSeasonalLevel() const {
    if (_saveManager->GetActiveStorage().GetTypeLevel() != ELevelType::Halloween) {
        return false;
    }
    // The list needs no null test here: objects become targets only through OnGameStateChanged,
    // which returns early without it.
    return std::ranges::any_of(*_currentEvents, [](const std::shared_ptr<IEvent>& event) {
        return dynamic_cast<const IEventHalloween*>(event.get()) != nullptr;
    });
}

std::optional<Vector3> EventLevelHandler::FindLandingPoint(const StateController& target) const {
    const StateController* home = FindHome(target);
    const WayPoint* homePoint = home ? FirstWayPoint(*home) : nullptr;
    const WayPoint* targetPoint = FirstWayPoint(target);
    if (!homePoint || !targetPoint) {
        return std::nullopt;
    }
    const PathPtr path = _pathGraph->SearchPath(*homePoint, *targetPoint, false);
    if (!path || path->PathStatus != Path::EPathStatus::Ok) {
        return std::nullopt;
    }
    // Looks for a neighbour off the road. If the object's point links to A and B and the path runs
    // through A, the item lands at B. When no neighbour is free, the spawn position itself serves.
    for (const WayPoint* linked : targetPoint->ConnectedWayPoints) {
        if (linked && !path->OnPath(linked)) {
            return linked->Object().GetPosition();
        }
    }
    return target.GetEventItemSpawnPosition();
}

void EventLevelHandler::SpawnItem(StateController& target, bool isSeasonal) {
    // The landing point is settled before Instantiate, so a target without one leaves no stray
    // item in the scene.
    const std::optional<Vector3> landing = FindLandingPoint(target);
    if (!landing) {
        Log::Trace(GameLogTag::Events, "EventLevelHandler: No way home from " + target.Object().GetName());
        return;
    }
    const Vector3 position = target.GetEventItemSpawnPosition();
    SceneObject& item =
        _container->Instantiate(isSeasonal ? *_seasonalItemTemplate : *_eventItemTemplate, {.Position = position});
    auto* tap = item.GetComponent<ResourceTap>();
    if (!tap) {
        return;
    }
    // Finishes tweens already running on the new item, so that they don't compete with the ones
    // started below.
    Tweens::Complete(&item);
    // The pair is shared because the tap's callback needs both handles after this method has
    // returned.
    const auto sequences = std::make_shared<std::pair<Tween, Tween>>();
    // Takes 3 seconds in six steps of 0.5: wait, grow to 1.2, hold, shrink to 0.8, hold, return to
    // 1.
    sequences->first = Tweens::Sequence(this)
                           .AppendInterval(PulseStep)
                           .Append(Tweens::Scale(this, &item, PulseHigh, PulseStep))
                           .AppendInterval(PulseStep)
                           .Append(Tweens::Scale(this, &item, PulseLow, PulseStep))
                           .AppendInterval(PulseStep)
                           .Append(Tweens::Scale(this, &item, 1, PulseStep));
    // With a pause on either side of the callback, the first glint comes after 0.5 seconds and the
    // next ones a second apart. The loop has no end of its own, so the tap is held weakly and
    // tested at each turn.
    sequences->second = Tweens::Sequence(this)
                            .AppendInterval(HighlightPause)
                            .AppendCallback([tap = Weak<ResourceTap>(tap)] {
                                if (tap) {
                                    tap->NotifyHighlightEntity();
                                }
                            })
                            .AppendInterval(HighlightPause)
                            .SetLoops(Tween::Forever);
    tap->SetOverrideIcon(_spriteForCurrentEvent);
    tap->SetResourceStack({}, false);
    // Only items of a collect event get the callback; picking up a piece of evidence leaves
    // _collectCount as it is.
    if (auto* eventTap = dynamic_cast<EventItemTap*>(tap); eventTap && !isSeasonal) {
        eventTap->SetEvent(GetItemType(), [self = Weak<EventLevelHandler>(this), sequences] {
            if (self) {
                self->OnItemCollected(sequences);
            }
        });
    }
    Animate(item, position, *landing);
}

void EventLevelHandler::Animate(SceneObject& item, Vector3 from, Vector3 landing) {
    const Vector3 end{landing.X, landing.Y, 0};
    // The hop passes through the midpoint, raised by HopHeight. From (0, 0, 0) to a landing at (2,
    // 0), the middle is (1, 0.5, 0) and the end (2, 0, 0).
    const Vector3 middle{(from.X + end.X) / 2, (from.Y + end.Y) / 2 + HopHeight, (from.Z + end.Z) / 2};
    Tweens::Path(this, &item, {middle, end}, HopTime, PathShape::CatmullRom);
}

void EventLevelHandler::OnItemCollected(const std::shared_ptr<std::pair<Tween, Tween>>& sequences) {
    sequences->first.Kill();
    sequences->second.Kill();
    _collectCount += 1;
    // Fired after the count is raised, so a listener that calls GetCount sees the new total.
    _signalBus->Fire(EventLevelUpdatedSignal{});
}

}  // namespace Game
