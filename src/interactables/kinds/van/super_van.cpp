/*
 * Runs the production van on clip endings and one countdown. Enter parks the van and starts the
 * arrival, whose end leads straight to a delivery; the end of the delivery clip puts out the goods
 * and returns the van to waiting. Once the goods are collected, Tick starts the countdown, which
 * walks through the middle steps to the next delivery. The place in the show is held twice, as the
 * step on screen and as the queue of steps to come, and the two must move together. Under the
 * rework only the arrival plays.
 */
#include "interactables/kinds/van/super_van.h"

#include <cmath>

#include "config/experiments/ab_test_manager.h"
#include "engine/animation/figure_player.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/state_controller.h"
#include "interactables/homes/worker_building.h"
#include "level/feedback/hint_rows.h"
#include "level/feedback/ui_hint.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/cameras/interface_camera.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

namespace {

constexpr int ArrivalStep = 0;
constexpr int WaitingStep = 1;
constexpr int DeliveryStep = 8;
// These index _dromAnimationStates, which Enter fills in the order of the drone's children. The
// landed one is the highest, so FlyDrone checks the list's size against it alone.
constexpr size_t DroneArrivingAnimation = 0;
constexpr size_t DroneFlyingAnimation = 1;
constexpr size_t DroneLandedAnimation = 2;
constexpr float DroneFlightSeconds = 1;

}  // namespace

void SkeletonStateDescription::Describe(Fields& fields) {
    fields("State", State);
    fields("SkeletalAnimation", SkeletalAnimation);
}

void SuperVan::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_resources", _resources);
    fields("_animationStates", _animationStates);
    fields("_dronTemplate", _dronTemplate);
    fields("_tapResourcesFireworkTemplate", _tapResourcesFireworkTemplate);
    fields("_parking", _parking);
}

void SuperVan::Enter() {
    BaseState::Enter();
    Park();
    // The rework changes what the booster brings; a van that a level parks by its own road delivers either way.
    _isABTest = _abTestManager->IsBoostersRework() && IsBoosterVan();
    _signalBus->Subscribe(this, &SuperVan::OnInteractableDestroyed);
    _signalBus->Subscribe(this, &SuperVan::OnGamePauseChanged);
    // The steps are indexed by constant from here on, so a shorter list stops the setup: the van
    // is parked and subscribed but has no show.
    if (_animationStates.size() < StepCount) {
        return;
    }
    SkeletonStateDescription& arrival = _animationStates[ArrivalStep];
    if (_isABTest) {
        // Under the rework the van only arrives, and the booster's staging waits for that. The staging keeps the
        // game paused, which freezes the home's figures, so the arrival is let run at its own speed.
        FigurePlayer* figure = arrival.SkeletalAnimation;
        if (figure != nullptr) {
            figure->Reset();
        }
        const TrackHandle entry = figure != nullptr ? figure->GetCurrent() : nullptr;
        // A van without an arrival to play has nothing to wait for.
        _isReady = !entry;
        if (entry) {
            entry->OnComplete.Add(this, [this] { _isReady = true; });
            figure->TimeScale = 1;
        }
        return;
    }
    // A state entered again may have been left in the middle of its show, so every step is hidden
    // and rewound before the arrival is shown.
    for (SkeletonStateDescription& step : _animationStates) {
        if (step.State != nullptr) {
            step.State->SetActive(false);
        }
        if (step.SkeletalAnimation != nullptr) {
            step.SkeletalAnimation->Reset();
        }
    }
    // The van keeps one drone, however often its state is entered.
    if (_dronTemplate && _drone == nullptr) {
        _drone = &_container->Instantiate(_dronTemplate, {.Parent = &Object(), .Position = Vector3{}});
        // Park ran before this drone existed and could not move it. On a later entry the drone is
        // kept, and Park moves it.
        PlaceAtSpot(*_drone);
        for (SceneObject* child : _drone->GetChildren()) {
            if (auto* figure = child->GetComponent<FigurePlayer>()) {
                _dromAnimationStates.push_back(figure);
            }
        }
    }
    if (_drone != nullptr) {
        // It waits out of sight until the first delivery calls it.
        _drone->SetActive(false);
    }
    _currentAnimationIndex = ArrivalStep;
    if (arrival.State != nullptr) {
        arrival.State->SetActive(true);
    }
    if (arrival.SkeletalAnimation != nullptr) {
        if (const TrackHandle entry = arrival.SkeletalAnimation->GetCurrent()) {
            // The first delivery follows the arrival directly, with no countdown before it.
            entry->OnComplete.Add(this, [this] { OnProductionComplete(); });
        }
    }
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // Without balance settings the time is 0, so a cycle ends on the first tick in which time
    // passes and shows none of the middle steps.
    _productionTime = balance != nullptr ? balance->FloatParam0 : 0;
    RestartAnimationLoop();
}

bool SuperVan::IsBoosterVan() const {
    return dynamic_cast<const WorkerBuilding*>(_stateController.Get()) != nullptr;
}

Vector2 SuperVan::GetHomeScale() const {
    // The sign of a scale only tells that the home is mirrored. The parking needs its size, and
    // turning the van is left to the spot.
    const Vector3 scale = Object().GetWorldScale();
    return {std::abs(scale.X), std::abs(scale.Y)};
}

void SuperVan::Park() {
    // Only the figures move to the chosen spot. The state's own object stays, so the positions
    // read from it here mean the same on every entry.
    _spot = _parking.Choose(Object().GetPosition().XY(), GetHomeScale(), TapResourceSpawnPosition.XY(),
                            static_cast<int>(_resources.size()), GetHomeBounds(),
                            [this](const Rect& ground) { return GetTakenArea(ground); });
    for (SkeletonStateDescription& step : _animationStates) {
        if (step.State != nullptr) {
            PlaceAtSpot(*step.State);
        }
    }
    if (_drone != nullptr) {
        PlaceAtSpot(*_drone);
    }
}

// Starts from a single point at the parent, or at the van's own object if it has no parent, and
// grows to take in both corners of each collider found. With no colliders it stays that point.
Rect SuperVan::GetHomeBounds() const {
    const Vector3 home = Object().GetParent() != nullptr ? Object().GetParent()->GetPosition() : Object().GetPosition();
    Rect bounds = Rect::Around(home.XY(), {});
    for (const Collider* collider : Object().GetComponentsInChildren<Collider>()) {
        bounds = bounds.Including(collider->GetBounds().Min).Including(collider->GetBounds().Max);
    }
    return bounds;
}

float SuperVan::GetTakenArea(const Rect& ground) const {
    const auto* home = dynamic_cast<const StateController*>(_stateController.Get());
    float taken = 0;
    for (const StateController* other : Scenes::FindComponents<StateController>()) {
        // The van's own home is left out, or its colliders would count against spots beside it.
        if (other == home) {
            continue;
        }
        for (const Collider* collider : other->Object().GetComponentsInChildren<Collider>()) {
            const Rect bounds = collider->GetBounds();
            const float width = std::min(bounds.Max.X, ground.Max.X) - std::max(bounds.Min.X, ground.Min.X);
            const float height = std::min(bounds.Max.Y, ground.Max.Y) - std::max(bounds.Min.Y, ground.Min.Y);
            // Both sides must be positive: a collider apart from the ground on both axes gives two
            // negative numbers, whose product would pass for an overlap. For ground from 0 to 10
            // on both axes, a collider over x 8 to 12 and y 3 to 6 adds 2 * 3 = 6. Where colliders
            // overlap each other, the shared part counts more than once.
            if (collider->IsEnabled() && width > 0 && height > 0) {
                taken += width * height;
            }
        }
    }
    return taken;
}

void SuperVan::PlaceAtSpot(SceneObject& figure) const {
    const Vector3 scale = figure.GetLocalScale();
    figure.SetLocalPosition({_spot.Offset.X, _spot.Offset.Y, figure.GetLocalPosition().Z});
    // The sign is set from the absolute value rather than flipped, so placing a figure twice does
    // not turn it back.
    figure.SetLocalScale({_spot.Mirrored ? -std::abs(scale.X) : std::abs(scale.X), scale.Y, scale.Z});
}

VanGround SuperVan::GetGround() const {
    // Passes the same position, scale, goods offset and goods count as Park does; a change to one
    // call belongs in the other, or the reported ground will not match the choice.
    return _parking.Cover(_spot, Object().GetPosition().XY(), GetHomeScale(), TapResourceSpawnPosition.XY(),
                          static_cast<int>(_resources.size()));
}

Vector3 SuperVan::GetParkedPosition() const {
    const Vector3 parked = Object().LocalToWorld({_spot.Offset.X, _spot.Offset.Y, 0});
    return {parked.X, parked.Y, Object().GetPosition().Z};
}

Vector3 SuperVan::GetGoodsRowStart() const {
    const Vector3 before = TapResourceSpawnPosition;
    // On a mirrored spot the row starts on the van's other side: an offset of (2, -1) becomes (-2,
    // -1), and GetGoodsRowStep runs the other way too.
    return GetParkedPosition() + Vector3{_spot.Mirrored ? -before.X : before.X, before.Y, before.Z};
}

void SuperVan::Exit() {
    _signalBus->Unsubscribe(this, &SuperVan::OnInteractableDestroyed);
    _signalBus->Unsubscribe(this, &SuperVan::OnGamePauseChanged);
    BaseState::Exit();
}

void SuperVan::RestartAnimationLoop() {
    // Drops whatever the last cycle left over and queues steps 1 to 8. The arrival is not queued,
    // as it plays once per entry.
    animationIndexes.clear();
    for (int step = WaitingStep; step <= DeliveryStep; ++step) {
        animationIndexes.push_back(step);
    }
}

void SuperVan::SetAnimationState(int index) {
    // Asking for the step already on screen changes nothing, so its clip is not restarted.
    if (index == _currentAnimationIndex || index < 0 || index >= static_cast<int>(_animationStates.size())) {
        return;
    }
    if (SceneObject* shown = _animationStates[static_cast<size_t>(_currentAnimationIndex)].State) {
        shown->SetActive(false);
    }
    _currentAnimationIndex = index;
    SkeletonStateDescription& step = _animationStates[static_cast<size_t>(index)];
    if (step.SkeletalAnimation != nullptr) {
        step.SkeletalAnimation->Reset();
        const TrackHandle entry = step.SkeletalAnimation->GetCurrent();
        if (entry && index == DeliveryStep) {
            // Added on each showing, to the track fetched after Reset. The end of this clip is
            // what puts out the goods.
            entry->OnComplete.Add(this, [this] { OnDeliveryComplete(); });
        }
    }
    if (step.State != nullptr) {
        step.State->SetActive(true);
    }
}

bool SuperVan::IsTicking() const {
    return _subLevelManager->GetSubLevelType() == ESubLevelType::Main &&
           _gameManager->GetCurrentState() == GameState::Gameplay && !_isABTest && !_gamePauseManager->IsPaused();
}

void SuperVan::Tick() {
    // Returning before any time is subtracted freezes the countdown: a pause or a visit to another
    // sub-level neither shortens the cycle nor loses it.
    if (!IsTicking()) {
        return;
    }
    if (_producing) {
        TickProduction();
        return;
    }
    // The arrival leaves the index at 0, so no countdown can begin before the first delivery has
    // brought the van to waiting.
    if (_currentAnimationIndex == WaitingStep && _delivery.IsAllCollected()) {
        _producing = true;
        _currentTimeout = _productionTime;
        if (!animationIndexes.empty() && animationIndexes.front() == WaitingStep) {
            // The waiting step is already on screen. Left at the front of the queue, it would keep
            // step 2 from ever matching.
            animationIndexes.pop_front();
        }
    }
}

void SuperVan::TickProduction() {
    BaseState::Tick();
    _currentTimeout -= Time::Delta();
    if (_currentTimeout < 0) {
        _producing = false;
        OnProductionComplete();
        return;
    }
    const int due = GetDueStep();
    // A step starts only when it is both due and next in the queue. Step 2 starts once, since
    // taking it leaves 3 at the front; step 4 cannot match until the end of step 2's clip has
    // shown 3 and removed it.
    if (due < 0 || animationIndexes.empty() || animationIndexes.front() != due) {
        return;
    }
    animationIndexes.pop_front();
    SetAnimationState(due);
    FigurePlayer* figure = _animationStates[static_cast<size_t>(due)].SkeletalAnimation;
    if (const TrackHandle entry = figure != nullptr ? figure->GetCurrent() : nullptr) {
        entry->OnComplete.Add(this, [this, due] { OnStepComplete(due); });
    }
}

int SuperVan::GetDueStep() const {
    // The smallest limit is tested first, because a time below a quarter is below the others too.
    // With a cycle of 40 seconds, step 2 is due below 30 left, step 4 below 20 and step 6 below
    // 10. Step 8 is not given here; it comes when the countdown runs out.
    if (_currentTimeout < _productionTime * 0.25f) {
        return 6;
    }
    if (_currentTimeout < _productionTime * 0.5f) {
        return 4;
    }
    if (_currentTimeout < _productionTime * 0.75f) {
        return 2;
    }
    return -1;
}

void SuperVan::OnStepComplete(int step) {
    // The odd step follows its even one, and is never skipped.
    const int next = step + 1;
    SetAnimationState(next);
    if (!animationIndexes.empty() && animationIndexes.front() == next) {
        animationIndexes.pop_front();
    }
}

void SuperVan::OnProductionComplete() {
    // Reached from the end of the arrival as well as from the countdown. The delivery clip, not
    // the drone's landing, brings the goods, so a van without a drone still delivers.
    SetAnimationState(DeliveryStep);
    FlyDrone();
}

void SuperVan::FlyDrone() {
    if (_drone == nullptr || _dromAnimationStates.size() <= DroneLandedAnimation) {
        return;
    }
    ShowDroneAnimation(DroneArrivingAnimation);
    if (const TrackHandle entry = _dromAnimationStates[DroneArrivingAnimation]->GetCurrent()) {
        entry->OnComplete.Add(this, [this] { ShowDroneAnimation(DroneFlyingAnimation); });
    }
    PlaySound(AudioSettings.Special1);
    const Vector3 van = GetParkedPosition();
    _drone->SetPosition(GetDroneEntry());
    _drone->SetActive(false);
    _drone->SetActive(true);
    const Vector3 from = _drone->GetPosition();
    // The path bends at a point three quarters of the way along x but half way along y: from (0,
    // 0) to a van at (8, 4) it passes (6, 2), so the drone comes in flat and then drops or climbs
    // more steeply.
    const Vector3 first{((from.X + van.X) / 2 + van.X) / 2, (from.Y + van.Y) / 2, (from.Z + van.Z) / 2};
    _droneFlight = Tweens::Path(this, _drone, {first, van}, DroneFlightSeconds, PathShape::Linear)
                       .SetEase(Ease::Linear)
                       .OnComplete([this] { LandDrone(); });
    // OnGamePauseChanged reaches only the flight that exists when the signal comes, so a new one
    // takes over the current pause itself.
    _droneFlight.SetPaused(_gamePauseManager->IsPaused());
}

void SuperVan::LandDrone() {
    ShowDroneAnimation(DroneLandedAnimation);
    // It has handed its load to the van, and is gone until the next delivery.
    if (const TrackHandle entry = _dromAnimationStates[DroneLandedAnimation]->GetCurrent()) {
        entry->OnComplete.Add(this, [this] { _drone->SetActive(false); });
    }
}

Vector3 SuperVan::GetDroneEntry() const {
    const Vector3 van = GetParkedPosition();
    const Camera* camera = _interfaceCamera ? _interfaceCamera->GetCamera() : nullptr;
    if (camera == nullptr) {
        // With no view to enter from, the drone starts at the van, and its path has no length.
        return van;
    }
    const Vector2 lowerLeft = camera->ViewportToWorld({0, 0});
    const Vector2 upperRight = camera->ViewportToWorld({1, 1});
    const Vector3 centre = camera->Object().GetPosition();
    // Picks the corner of the view on the van's side of the centre. With a view from (-5, -3) to
    // (5, 3) around (0, 0) and a van at (2, -1), the drone enters at (5, -3).
    return {van.X < centre.X ? lowerLeft.X : upperRight.X, van.Y < centre.Y ? lowerLeft.Y : upperRight.Y, 0};
}

void SuperVan::ShowDroneAnimation(size_t index) {
    for (size_t drone = 0; drone < _dromAnimationStates.size(); ++drone) {
        _dromAnimationStates[drone]->Object().SetActive(drone == index);
    }
    // The index is not checked here; callers rely on the size check in FlyDrone.
    _dromAnimationStates[index]->Reset();
}

void SuperVan::OnDeliveryComplete() {
    PlaySound(AudioSettings.Special2);
    // The goods are out before the van shows the waiting step, the one in which Tick asks whether
    // all are collected.
    SpawnResources();
    RestartAnimationLoop();
    SetAnimationState(WaitingStep);
}

void SuperVan::SpawnResources() {
    const auto* controller = dynamic_cast<const StateController*>(_stateController.Get());
    if (controller == nullptr) {
        return;
    }
    for (SceneObject* resource : _delivery.Spawn(_resources, *_container, _tapResourceTemplate.Get(), *controller,
                                                 GetGoodsRowStart(), GetGoodsRowStep())) {
        // The firework is optional and is made a child of its collectable.
        if (_tapResourcesFireworkTemplate) {
            _container->Instantiate(_tapResourcesFireworkTemplate, {.Parent = resource});
        }
    }
}

void SuperVan::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    // Keeps the delivery informed of what has gone from the level; its answer on whether all is
    // collected lets Tick begin the next cycle.
    _delivery.OnInteractableDestroyed(signal);
}

void SuperVan::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // The van's own figures freeze with the home's; the drone, made later, is held here.
    _droneFlight.SetPaused(signal.Flag);
    // With their clips held as well, the drone's changes of figure, which wait for a clip to end,
    // do not run ahead of its halted flight.
    for (FigurePlayer* figure : _dromAnimationStates) {
        figure->TimeScale = signal.Flag ? 0 : 1;
    }
}

void SuperVan::OnHintShown(UIHint& hint) {
    // An empty list has no entry for the index below to point at, so no hint is built.
    if (_resources.empty()) {
        return;
    }
    const VanResourcesSettings& next = _resources[static_cast<size_t>(_delivery.GetCurrentResource())];
    hint.SetType(UIHint::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up));
    hint.AddRow(UIRowDefinitionNegative{"", {{next.Count, next.Type}}}).FitToScreen();
}

const ComponentType<SuperVan> superVanType;

}  // namespace Game
