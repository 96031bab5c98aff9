/*
 * Carries a fireworks strike from its activation to the resources that its hits leave behind. An
 * activation fills two lists: the chosen targets, weak references that aiming and launching walk
 * in order, and the active targets, raw pointers kept until a hit or a destruction removes them.
 * Tick places the marks, starts the launch after the last one, and counts down the dropped
 * resources. Hits come back as signals. The state is Ready again at launch, before the rockets
 * land, so strikes can overlap and the active list may hold targets of more than one.
 */
#include "meta/bonuses/fireworks_strike_handler.h"

#include <algorithm>
#include <iterator>

#include "core/collections/array_extensions.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "fx/rockets/fx_firework_rocket_manager.h"
#include "fx/rockets/fx_firework_rocket_signals.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/occupied_state_controller.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/runners/spawn_runner_worker_state.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/cameras/camera_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

namespace {

// The size of the dropped stack when no configured pair matches the resources of the object that
// was hit.
constexpr int DefaultTapResourceCount = 5;
// A dropped resource pulses once, and the object that it came from lights up again and again until it is taken.
constexpr float PulseHigh = 1.2f;
constexpr float PulseLow = 0.8f;
// Each of the three steps takes this long: up to 1.2, down to 0.8, back to 1, so the pulse lasts
// 0.9 in all.
constexpr float PulseStep = 0.3f;
// Waited before and after the highlight in each loop, so highlights come at 0.2, 0.6, 1.0 and so
// on.
constexpr float HighlightPause = 0.2f;

bool IsWorkerHome(const StateController* target) {
    return dynamic_cast<const IWorkerProviderBuilding*>(target) != nullptr;
}

bool IsFood(const ResourceStack& stack) {
    return stack.ResourceType == EResourceType::Food;
}

// Null for a target without way points. The weight lookup then normally finds nothing and gives 0,
// and ObstaclesOnTheWay searches no path.
WayPoint* FirstWayPoint(const StateController& target) {
    const std::vector<WayPoint*> points = target.GetWayPoints();
    return points.empty() ? nullptr : points.front();
}

/// Lets at most as many runner senders through a pass as the level has spots waiting for a runner, so that rockets
/// do not send more runners than can be received. Every sender that the pass looks at counts, also one that it
/// turns away for another reason. A level without spots sets no limit.
class RunnerLimit {
public:
    // The spots are counted once, from the states at this moment; a state that changes later does
    // not move the limit.
    explicit RunnerLimit(const std::vector<IInteractableTarget*>& targets) {
        for (IInteractableTarget* target : targets) {
            const auto* spot = dynamic_cast<const OccupiedStateController*>(target);
            if (spot != nullptr && dynamic_cast<const IOccupiedState*>(spot->GetCurrentState()) != nullptr) {
                ++_spots;
            }
        }
    }

    // Changes the count, so call it once for each look at a target. With 2 spots and 3 senders,
    // the first two are admitted and the third is refused. Targets that send no runner pass
    // without being counted.
    bool Admits(const StateController& target) {
        if (_spots == 0 || dynamic_cast<const SpawnRunnerWorkerState*>(target.GetCurrentState()) == nullptr) {
            return true;
        }
        ++_senders;
        return _senders <= _spots;
    }

private:
    int _spots = 0;
    int _senders = 0;
};

}  // namespace

void FireworksStrikeHandler::Construct() {
    // Goes through ChangeState instead of setting the field, so the stop signals are fired at
    // construction too.
    ChangeState(EBonusState::Ready);
    _activationNumber = 0;
}

void FireworksStrikeHandler::Initialize() {
    _signalBus->Subscribe(this, &FireworksStrikeHandler::OnGameStateChanged);
    _signalBus->Subscribe(this, &FireworksStrikeHandler::OnBonusActivation);
    _signalBus->Subscribe(this, &FireworksStrikeHandler::OnTargetDestroyed);
    _signalBus->Subscribe(this, &FireworksStrikeHandler::OnRocketHitsTarget);
}

void FireworksStrikeHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
    _activeTargets.clear();
    for (TapResourceSettings& entry : _tapResourceList) {
        // The highlight loops forever and would not finish by itself, so it is killed before the
        // entry goes.
        entry.KillSequences();
    }
    _tapResourceList.clear();
    _chosenTargets.clear();
}

// Entering Ready is the one place where a strike ends: it fires the stop signals and resets the
// aim counters, also when nothing was running. Entering Aim only records the state, because both
// activations come from Ready, where the counters are already 0.
void FireworksStrikeHandler::ChangeState(EBonusState state) {
    _state = state;
    if (state != EBonusState::Ready) {
        return;
    }
    Log::TraceFormat(GameLogTag::Behaviour, "FireworksStrikeBonus: Ready, targets selected: {0}, active targets: {1}",
                     _chosenTargets.size(), _activeTargets.size());
    _signalBus->Fire(BonusAudioStopSignalMusicCrowdingIn{BonusType::FireworksStrikeBonus});
    _signalBus->Fire(StopBonusSignal{BonusType::FireworksStrikeBonus});
    // With 0 here, the first tick of the next aim places a mark at once.
    _aimTimeout = 0;
    _aimsCount = 0;
}

// Activation

void FireworksStrikeHandler::OnBonusActivation(const StartBonusSignal& signal) {
    // A start that arrives during an aim is ignored, so the marks in progress keep their targets.
    if (signal.BonusType != BonusType::FireworksStrikeBonus || _state != EBonusState::Ready) {
        return;
    }
    _activationNumber += 1;
    // Must be set before the targets are chosen, since GetBonusTargets reads the number of rockets
    // from it.
    _currentSettings = _bonusSettings.Get();
    // More than a query: it also cancels the tasks of the targets that it returns.
    const std::vector<StateController*> targets = GetBonusTargets();
    if (targets.empty()) {
        Log::TraceErrorFormat(GameLogTag::Behaviour, "FireworksStrikeBonus: NO TARGETS FOUND, activation number: {0}",
                              _activationNumber);
        StartRoutine(EndBonusAfterItsStart());
        return;
    }
    // Only the chosen list starts afresh. The active list is added to, because rockets of an
    // earlier strike may still be flying at its targets.
    _chosenTargets.clear();
    for (StateController* target : targets) {
        _chosenTargets.emplace_back(&target->Object());
        _activeTargets.push_back(target);
    }
    Log::TraceFormat(GameLogTag::Behaviour,
                     "FireworksStrikeBonus: Activated, activation number: {0}, targets selected: {1}, active "
                     "targets: {2}",
                     _activationNumber, _chosenTargets.size(), _activeTargets.size());
    ChangeState(EBonusState::Aim);
}

Routine FireworksStrikeHandler::EndBonusAfterItsStart() {
    // The bonus object takes the same start signal, and after this handler when it was made after the level: it ends
    // only once it has started.
    co_await NextFrame{};
    // Fires the stop alone, without ChangeState: an activation without targets never entered Aim,
    // so there are no counters to reset.
    _signalBus->Fire(StopBonusSignal{BonusType::FireworksStrikeBonus});
}

void FireworksStrikeHandler::OnBoosterActivation() {
    // Drops an aim in progress and brings the counters to 0, so the new strike starts with its
    // first target.
    ChangeState(EBonusState::Ready);
    // Lets Tick carry on while the game is paused, and is passed to each rocket at launch.
    _isPreLevelBooster = true;
    _currentSettings = _boosterSettings.Get();
    std::vector<StateController*> targets = GetBoosterTargets();
    if (targets.empty()) {
        Log::TraceError(GameLogTag::Behaviour, "[FireworksStrikeBooster] NO TARGETS FOUND");
        return;
    }
    // The choice was made by weight; the shuffle changes only the order of marks and rockets, not
    // which targets are hit.
    ArrayExtensions::Shuffle(targets);
    _chosenTargets.clear();
    for (StateController* target : targets) {
        _chosenTargets.emplace_back(&target->Object());
        _activeTargets.push_back(target);
    }
    Log::TraceFormat(GameLogTag::Behaviour,
                     "[FireworksStrikeBooster] Activated, targets selected: {0}, active targets: {1}",
                     _chosenTargets.size(), _activeTargets.size());
    ChangeState(EBonusState::Aim);
}

// A light test that applies neither the runner limit nor the path search and cancels no task. The
// real draw can therefore still come out empty, which OnBonusActivation handles.
bool FireworksStrikeHandler::TargetExists() const {
    if (_state != EBonusState::Ready) {
        return false;
    }
    const std::vector<StateController*> candidates = Candidates(true);
    return std::ranges::any_of(candidates, [](const StateController* target) { return !IsWorkerHome(target); });
}

// Choosing targets

std::vector<StateController*> FireworksStrikeHandler::Candidates(bool excludeActive) const {
    std::vector<StateController*> candidates;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        // With excludeActive, objects that already await a rocket are left out, so that
        // overlapping strikes do not aim at them twice.
        if (controller && !controller->IsDestroyed() && controller->CanBeFireworkRocketTarget() &&
            !(excludeActive && IsActiveTarget(controller))) {
            candidates.push_back(controller);
        }
    }
    return candidates;
}

bool FireworksStrikeHandler::IsActiveTarget(const StateController* target) const {
    return ArrayExtensions::Contains(_activeTargets, target);
}

int FireworksStrikeHandler::BonusTargetsComparer::WeightOf(const StateController& target) const {
    const auto found = Weights->find(FirstWayPoint(target));
    // A target whose way point is not in the dictionary counts as weight 0 instead of failing.
    return found == Weights->end() ? 0 : found->second;
}

bool FireworksStrikeHandler::BonusTargetsComparer::operator()(const StateController* left,
                                                              const StateController* right) const {
    // The sign turns the order round. For weights 3 and 7, direction 1 compares 3 < 7 and puts 3
    // first; direction -1 compares -3 < -7, which is false, and puts 7 first.
    return Direction * WeightOf(*left) < Direction * WeightOf(*right);
}

void FireworksStrikeHandler::SortByWeight(std::vector<StateController*>& targets, int direction) const {
    // Stable, so targets of equal weight keep the order in which they were collected.
    std::ranges::stable_sort(targets, BonusTargetsComparer{&_pathGraph->GetWaypointsWeightDictionary(), direction});
}

// Draws targets, then returns the objects on the way to them, not the draw itself. RocketTargets
// caps the draw only: one drawn target may have several obstacles on its path or none, so the
// result can be longer or shorter than that number.
std::vector<StateController*> FireworksStrikeHandler::GetBonusTargets() const {
    const std::vector<StateController*> candidates = Candidates(true);
    std::vector<StateController*> drawn;
    std::vector<StateController*> idle;
    RunnerLimit limit(_interactableManager->GetInteractableTargets());
    for (StateController* target : candidates) {
        // Kept outside the conditions below: called inside the last branch, it would miss worker
        // homes and idle targets, and the count would differ.
        const bool admitted = limit.Admits(*target);
        if (IsWorkerHome(target)) {
            continue;
        }
        // Targets that consume nothing are held back and used only to fill up a short draw.
        if (target->GetAllConsumedResources().empty()) {
            idle.push_back(target);
        } else if (admitted) {
            drawn.push_back(target);
        }
    }
    SortByWeight(drawn, 1);
    // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge
    // size.
    const size_t wanted = static_cast<size_t>(std::max(_currentSettings->RocketTargets, 0));
    if (drawn.size() < wanted) {
        SortByWeight(idle, -1);
        // With 5 wanted, 3 drawn and 4 idle, min(5 - 3, 4) adds 2. The idle ones are sorted the
        // other way round, so those of the highest weight come first.
        const size_t missing = std::min(wanted - drawn.size(), idle.size());
        drawn.insert(drawn.end(), idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(missing));
    }
    // Cuts a surplus: of 8 drawn with 5 wanted, the 5 of lowest weight stay. This has to come
    // before the shuffle, which would otherwise make the choice itself random.
    drawn.resize(std::min(drawn.size(), wanted));
    ArrayExtensions::Shuffle(drawn);
    std::vector<StateController*> chosen = ObstaclesOnTheWay(drawn);
    // Comes last because CancelTask acts on the target: only objects that reached the final list
    // are asked, and one that refuses is dropped.
    std::erase_if(chosen, [](StateController* target) { return !target->CancelTask(); });
    return chosen;
}

std::vector<StateController*> FireworksStrikeHandler::ObstaclesOnTheWay(
    const std::vector<StateController*>& drawn) const {
    std::vector<StateController*> result;
    // A fresh limit, as the one in GetBonusTargets has already counted its own pass.
    RunnerLimit limit(_interactableManager->GetInteractableTargets());
    const auto* home = dynamic_cast<const StateController*>(
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    // Without a main building for ordinary workers, or a way point on it, no path is searched and
    // the result is empty.
    const WayPoint* homePoint = home ? FirstWayPoint(*home) : nullptr;
    for (StateController* target : drawn) {
        const WayPoint* targetPoint = FirstWayPoint(*target);
        const PathPtr path =
            homePoint && targetPoint ? _pathGraph->SearchPath(*homePoint, *targetPoint, false) : nullptr;
        if (!path || path->PathStatus == Path::EPathStatus::NotFound) {
            Log::Trace(GameLogTag::Behaviour,
                       "FireworksStrikeBonus: Path not found, target: " + target->Object().GetName());
            continue;
        }
        for (const WayPoint* point : path->WayPoints) {
            for (SceneObject* object : point->GetSceneObjects()) {
                auto* controller = object ? object->GetComponent<StateController>() : nullptr;
                // Paths to different targets can share way points. The last test lists an object
                // once, so it gets one mark and one rocket per strike.
                if (controller && limit.Admits(*controller) && controller->CanBeFireworkRocketTarget() &&
                    !IsActiveTarget(controller) && !ArrayExtensions::Contains(result, controller)) {
                    result.push_back(controller);
                }
            }
        }
    }
    return result;
}

std::vector<StateController*> FireworksStrikeHandler::GetBoosterTargets() const {
    // The strike spares what the goals ask the player to work. A goal that names no tag, as a count of the stock,
    // counts every untagged object, which is the whole map and asks for none of them in particular: sparing them
    // would leave the strike nothing to hit on such a level.
    std::vector<const IGoalTarget*> goalTargets;
    for (const IGoal* goal : _goalManager->GetCurrentGoals()) {
        std::ranges::copy_if(goal->GetGoalTargets(), std::back_inserter(goalTargets),
                             [](const IGoalTarget* target) { return !target->GetGoalTag().empty(); });
    }
    // Unlike the bonus, the booster does not leave out objects that already await a rocket.
    std::vector<StateController*> targets = Candidates(false);
    std::erase_if(targets, [&goalTargets](StateController* target) {
        const ResourceStacks provided = target->GetProvidedResources();
        // An object that provides nothing passes the food test, since all_of is true for an empty
        // list; one that provides food and wood is spared. A target that is no goal target casts
        // to null, which matches no entry of the list.
        return IsWorkerHome(target) || !std::ranges::all_of(provided, IsFood) ||
               ArrayExtensions::Contains(goalTargets, dynamic_cast<const IGoalTarget*>(target));
    });
    SortByWeight(targets, 1);
    // The lowest weights stay; a negative setting gives no targets.
    targets.resize(std::min(targets.size(), static_cast<size_t>(std::max(_currentSettings->RocketTargets, 0))));
    return targets;
}

// Aiming and launch

void FireworksStrikeHandler::Tick() {
    // A pause stops the aim and the countdown of dropped resources alike, unless the booster flag
    // is set.
    if (_gamePauseManager->IsPaused() && !_isPreLevelBooster) {
        return;
    }
    if (_state == EBonusState::Aim) {
        Aim();
    }
    // Runs in either state, because resources are still waiting after the strike has returned to
    // Ready.
    CollectTapResources(false);
}

// Places at most one mark per tick. With 3 targets and an AimTimeout of 0.5, the marks come at
// about 0, 0.5 and 1.0, and the launch at 1.5.
void FireworksStrikeHandler::Aim() {
    _aimTimeout -= Time::Delta();
    if (_aimTimeout <= 0 && _aimsCount < static_cast<int>(_chosenTargets.size())) {
        // A target destroyed during the aim gets no mark, and no rocket.
        if (const Weak<SceneObject>& target = _chosenTargets[static_cast<size_t>(_aimsCount)]) {
            auto* controller = target->GetComponent<StateController>();
            _rocketManager->DrawAim(controller != nullptr ? controller->GetTapResourceSpawnPosition()
                                                          : target->GetPosition());
            if (_audioManager) {
                _audioManager->Play(_currentSettings->AimSound, EPlayMode::Single, -1, false, EMixer::Sound, true);
            }
        }
        // Set for a destroyed target as well, so it still takes up its turn in the rhythm.
        _aimTimeout = _currentSettings->AimTimeout;
        _aimsCount += 1;
    }
    // Tested after the timeout was set again, so the last mark also gets its full AimTimeout
    // before the rockets start.
    if (_aimTimeout <= 0 && _aimsCount >= static_cast<int>(_chosenTargets.size())) {
        _signalBus->Fire(FXHideAllAimsSignal{});
        // Resets the counters but leaves the chosen targets alone, which the launch on the next
        // line still needs.
        ChangeState(EBonusState::Ready);
        ExecuteArtilleryStrike();
    }
}

void FireworksStrikeHandler::ExecuteArtilleryStrike() {
    float delay = 0;
    for (const Weak<SceneObject>& target : _chosenTargets) {
        if (!target) {
            continue;
        }
        _rocketManager->LaunchRocket(target.Get(), delay, _isPreLevelBooster);
        // The delays add up. With a range of 0.2 to 0.4, the first rocket starts at 0, the second
        // at 0.2 to 0.4, the third at 0.4 to 0.8. A destroyed target is skipped before this and
        // leaves no gap.
        delay += Random::Range(_currentSettings->RocketTimeoutFrom, _currentSettings->RocketTimeoutTo);
    }
    _chosenTargets.clear();
}

void FireworksStrikeHandler::OnRocketHitsTarget(const FXFireworkRocketHitsTargetSignal& signal) {
    // Only a rocket of a strike of this handler's has something to clear.
    SceneObject* object =
        signal.Rocket != nullptr && _currentSettings != nullptr ? signal.Rocket->GetTarget() : nullptr;
    // The object may be destroyed while the rocket flies. Then there is no shake, no resource and
    // no applied signal.
    auto* target = object && !object->IsDestroyed() ? object->GetComponent<StateController>() : nullptr;
    if (!target) {
        return;
    }
    target->OnFireworkRocketHit();
    SpawnTapResource(*target);
    _signalBus->Fire(CameraShakedSignal{_currentSettings->CameraShakeTime});
    _signalBus->Fire(BonusAppliedSignal{BonusType::FireworksStrikeBonus, object});
    // IsAimFirework turns false when the last entry goes, either here or in OnTargetDestroyed.
    std::erase(_activeTargets, target);
    if (_activeTargets.empty()) {
        Log::Trace(GameLogTag::Behaviour, "FireworksStrikeBonus: Last rocket, active targets: EMPTY");
    }
}

// Tap resources

void FireworksStrikeHandler::SpawnTapResource(StateController& target) {
    // The fallback below takes the front of this list, so an empty list must leave here.
    if (_tapResourceSettings->empty()) {
        return;
    }
    const ResourceStacks consumed = target.GetConsumedResources();
    const ResourceStacks provided = target.GetProvidedResources();
    const Vector3 position = target.GetTapResourceSpawnPosition();
    // The first provided stack decides for the whole list. If it is neither a meta resource nor
    // food nor wood, the provided stacks go straight into the stock, in addition to the resource
    // dropped below.
    if (!provided.empty() && !ResourceDescription::IsMetaResource(provided[0].ResourceType) &&
        provided[0].ResourceType != EResourceType::Food && provided[0].ResourceType != EResourceType::Wood) {
        _resourceManager->Push(provided);
        _fxFloatingResourcesManager->DropResources(position, provided, false);
    }
    const TapResourceTypeSpritePair& first = _tapResourceSettings->front();
    ResourceStack stack{DefaultTapResourceCount, first.Type};
    Asset<Sprite> icon = first.Sprite;
    // The first pair that matches wins, and within a pair the consumed resource is tested before
    // the provided one. With pairs food, wood and an object that consumes wood and provides 3
    // food, the food pair comes first and gives 3 food.
    for (const TapResourceTypeSpritePair& pair : *_tapResourceSettings) {
        if (!consumed.empty() && consumed[0].ResourceType == pair.Type) {
            // A match on the consumed resource takes its count from the settings; a match on the
            // provided one keeps the object's own count.
            stack = {_currentSettings->ResourcesAfterBlockCleaning, pair.Type};
            icon = pair.Sprite;
            break;
        }
        if (!provided.empty() && provided[0].ResourceType == pair.Type) {
            stack = {provided[0].ResourceCount, pair.Type};
            icon = pair.Sprite;
            break;
        }
    }
    SceneObject& resource = _container->Instantiate(*_tapResource, {.Position = position});
    if (auto* tap = resource.GetComponent<ResourceTap>()) {
        tap->SetOverrideIcon(icon);
        tap->SetResourceStack({stack}, false);
    }
    // Finishes tweens already on the new object, so they do not work against the pulse.
    Tweens::Complete(&resource);
    const Tween scale = Tweens::Sequence(this)
                            .Append(Tweens::Scale(this, &resource, PulseHigh, PulseStep))
                            .Append(Tweens::Scale(this, &resource, PulseLow, PulseStep))
                            .Append(Tweens::Scale(this, &resource, 1, PulseStep));
    // Held weakly, because the endless highlight can outlast the object; each loop checks it
    // again.
    const Weak<SceneObject> hit = &target.Object();
    const Tween highlight = Tweens::Sequence(this)
                                .AppendInterval(HighlightPause)
                                .AppendCallback([hit] {
                                    if (auto* controller = hit ? hit->GetComponent<StateController>() : nullptr) {
                                        controller->NotifyHighlightEntity();
                                    }
                                })
                                .AppendInterval(HighlightPause)
                                .SetLoops(Tween::Forever);
    // The two tweens are stored with the resource so that whatever ends the wait can kill them.
    _tapResourceList.push_back({.Resource = &resource,
                                .Timeout = _currentSettings->ResourceGrabTimeout,
                                .ScaleSequence = scale,
                                .RotateSequence = highlight});
}

void FireworksStrikeHandler::CollectTapResources(bool force) {
    // Finishing a resource destroys it, and its signal marks entries of this list: walk it by index, and remove after.
    for (size_t index = 0; index < _tapResourceList.size(); ++index) {
        TapResourceSettings& entry = _tapResourceList[index];
        // With force the timeout is 0 at once, so each entry not yet grabbed is finished in this
        // call.
        entry.Timeout = force ? 0 : entry.Timeout - Time::Delta();
        if (entry.GrabbedByPlayer || entry.Timeout > 0) {
            continue;
        }
        const Weak<SceneObject> resource = entry.Resource;
        // Marked before the interaction is finished, because that can lead back into
        // OnTargetDestroyed while this loop is running.
        entry.GrabbedByPlayer = true;
        entry.KillSequences();
        if (resource && !resource->IsDestroyed()) {
            if (auto* tap = resource->GetComponent<ResourceTap>()) {
                tap->OnInteractionFinished(1);
            }
        }
    }
    // Also removes the entries that OnTargetDestroyed marked since the last pass.
    std::erase_if(_tapResourceList, [](const TapResourceSettings& entry) { return entry.GrabbedByPlayer; });
}

void FireworksStrikeHandler::OnTargetDestroyed(const InteractableDestroyedSignal& signal) {
    // The destroyed object may be a strike target or a dropped resource, so both lists are
    // searched. If the cast gives null, the erase finds nothing.
    auto* target = dynamic_cast<StateController*>(signal.InteractableTarget);
    std::erase(_activeTargets, target);
    const SceneObject* object = target ? &target->Object() : nullptr;
    const auto entry = std::ranges::find_if(
        _tapResourceList, [object](const TapResourceSettings& settings) { return settings.Resource.Get() == object; });
    if (entry != _tapResourceList.end()) {
        // Only marks the entry. Erasing it here would shift the list under CollectTapResources
        // when the signal comes from inside its loop.
        entry->GrabbedByPlayer = true;
        entry->KillSequences();
    }
}

void FireworksStrikeHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Applies to leaving either state, so going from loading into gameplay also counts. An aim in
    // progress ends without a launch, and waiting resources are collected without their timeout.
    if (signal.OldGameState == GameState::Gameplay || signal.OldGameState == GameState::LevelLoading) {
        ChangeState(EBonusState::Ready);
        CollectTapResources(true);
    }
}

}  // namespace Game
