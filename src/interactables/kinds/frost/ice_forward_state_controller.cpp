/*
 * Runs a cycle of freezing and thawing on a single timer. Each path change works out anew whether
 * the ice can be reached, and while it can, Tick counts `_timeout` down and then freezes the
 * object. Taps feed the tap series, and a Tick that finds the series complete thaws the ice and
 * reloads the timer. `_isFrozen` decides whether taps count and whether a thaw is possible, and it
 * has already changed when a FrozenStateChangedSignal goes out.
 */
#include "interactables/kinds/frost/ice_forward_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "level/states/game_pause_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"

namespace Game {

namespace {

/// A worker still busy at the frozen object puts the freezing off by this much.
constexpr float BusyDelaySeconds = 2;
/// From this many blocked way points on the way from its workers' home on, the ice counts as out of reach.
constexpr int UnreachableBlockedPoints = 5;

}  // namespace

void IceForwardStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("IsCooldown", IsCooldown);
    fields("IsFrozenOnStart", IsFrozenOnStart);
    fields("FreezingTime", FreezingTime);
}

void IceForwardStateController::Initialize() {
    ForwardStateController::Initialize();
    if (ManyTapState* series = Series()) {
        series->SetCooldown(IsCooldown);
    }
    // With a freezing time the cycle starts thawed, with the ice hidden and off the path. Without
    // one, the flag follows what the level already shows.
    if (FreezingTime > 0) {
        ShowIce(false);
        DetachFromPath();
        if (ManyTapState* series = Series()) {
            series->ResetState();
        }
    } else {
        _isFrozen = IsCurrentStateShown();
    }
    if (IsFrozenOnStart) {
        // A busy object makes Freeze add its delay to this 0, so Tick tries again after 2 counted
        // seconds. If nothing is busy, the timer stays at 0 and Tick goes straight to the thaw
        // check.
        _timeout = 0;
        Freeze();
    } else {
        _timeout = FreezingTime;
    }
    GetAviabilityHandler().SetCheckPathOnWayPoint(true);
    GetSignalBus().Subscribe(this, &IceForwardStateController::OnPathChanged);
}

void IceForwardStateController::OnStart() {
    ForwardStateController::OnStart();
    // The reach flag starts out false, so without this first call the countdown would wait for
    // some path to change.
    OnPathChanged({});
}

void IceForwardStateController::Tick() {
    ForwardStateController::Tick();
    if (Object().IsDestroyed() || _gamePause->IsPaused()) {
        return;
    }
    SceneObject* frozen = FrozenObject();
    // An unreachable object keeps its remaining time: the timer holds its value and goes on from
    // there once the way is open again.
    if (_isThreePointBlockedBefore && frozen != nullptr && _timeout > 0) {
        _timeout -= Time::Delta();
        if (_timeout <= 0) {
            Freeze();
        }
        return;
    }
    // The countdown above needs an object too, so a missing one leads here even with time left on
    // the timer.
    if (frozen == nullptr) {
        NextState();
        return;
    }
    const ManyTapState* series = Series();
    if (_isFrozen && series != nullptr && series->IsCompleted()) {
        Thaw();
    }
}

void IceForwardStateController::Freeze() {
    SceneObject* frozen = FrozenObject();
    const auto* busy = frozen != nullptr ? frozen->GetComponent<StateController>() : nullptr;
    if (busy != nullptr && busy->IsInteractaion()) {
        // The timer is at or just below 0 here, so -0.02 becomes 1.98 and Tick counts down again
        // before the next try.
        _timeout += BusyDelaySeconds;
        return;
    }
    _isFrozen = true;
    if (ManyTapState* series = Series()) {
        // A series still complete from the last round would make the next Tick thaw the ice at
        // once.
        series->ResetState();
    }
    ShowIce(true);
    if (const BaseState* ice = Current().Base) {
        _audio->Play(ice->AudioSettings.OnEnter);
    }
    AttachToPath();
    GetSignalBus().Fire(FrozenStateChangedSignal{GetWayPoint(), true, &Object()});
}

void IceForwardStateController::Thaw() {
    if (ManyTapState* series = Series()) {
        series->ResetState();
    }
    _isFrozen = false;
    ShowIce(false);
    DetachFromPath();
    GetSignalBus().Fire(FrozenStateChangedSignal{GetWayPoint(), false, &Object()});
    // Starts the next round. With a `FreezingTime` of 0 the countdown in Tick is not entered
    // again, so the object stays thawed.
    _timeout = FreezingTime;
}

void IceForwardStateController::NextState() {
    // The flag drops before the base moves on, so code run by that move already finds the ice
    // unfrozen.
    _isFrozen = false;
    ForwardStateController::NextState();
    GetSignalBus().Fire(FrozenStateChangedSignal{GetWayPoint(), false, &Object()});
}

void IceForwardStateController::OnInteractionFinished(int multiplier) {
    ManyTapState* series = Series();
    if (series == nullptr) {
        ForwardStateController::OnInteractionFinished(multiplier);
        return;
    }
    // A complete series stays complete until a Tick thaws the ice, and taps that land in between
    // are dropped.
    if (!_isFrozen || series->IsCompleted()) {
        return;
    }
    series->OnInteractionFinished(multiplier);
}

bool IceForwardStateController::IsInteractable() const {
    return ForwardStateController::IsInteractable() && (_isFrozen || Series() == nullptr);
}

void IceForwardStateController::ShowIce(bool shown) {
    if (IState* state = GetCurrentState()) {
        state->GetSceneObject()->SetActive(shown);
    }
}

bool IceForwardStateController::IsCurrentStateShown() const {
    const IState* state = GetCurrentState();
    return state != nullptr && state->GetSceneObject()->IsActiveSelf();
}

void IceForwardStateController::OnPathChanged(const PathChangedSignal& /*signal*/) {
    // Cleared first, so that each early return below leaves the ice unreachable and the countdown
    // stopped.
    _isThreePointBlockedBefore = false;
    const IWorkerProviderBuilding* home =
        _buildingManager->GetBuildingForWorkerType(GetWorkerType(), ESubLevelType::Main);
    WayPoint* ice = GetWayPoint();
    if (home == nullptr || home->GetSceneObject() == nullptr || ice == nullptr) {
        return;
    }
    const int from = _graph->GetWayPointIndex(*home->GetSceneObject());
    const int to = _graph->GetWayPointIndex(*ice);
    if (from < 0 || to < 0) {
        return;
    }
    const PathPtr path = _graph->SearchPathFull(from, to, false);
    // Four blocked points still count as reachable, five do not.
    _isThreePointBlockedBefore =
        path->PathStatus != Path::EPathStatus::NotFound && path->CountBlockedPoints() < UnreachableBlockedPoints;
}

SceneObject* IceForwardStateController::FrozenObject() const {
    const WayPoint* point = GetWayPoint();
    if (point == nullptr) {
        return nullptr;
    }
    for (SceneObject* object : point->GetSceneObjects()) {
        // If the ice took itself for the frozen object, Tick would not notice that the place has
        // become empty.
        if (object != nullptr && object != &Object() && !object->IsDestroyed()) {
            return object;
        }
    }
    return nullptr;
}

ManyTapState* IceForwardStateController::Series() const {
    // Null when there is no current state as well as when it is of another kind; callers then skip
    // the tap handling.
    return dynamic_cast<ManyTapState*>(GetCurrentState());
}

const ComponentType<IceForwardStateController> iceForwardStateControllerType;

}  // namespace Game
