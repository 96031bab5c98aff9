/*
 * Flies an object to a given point and then settles it in one of two ways. SetTargetPoint picks
 * the way and prepares the way point before take-off; FlyTo then closes the current state to taps,
 * runs the tween and calls the chosen landing at the end. A landing on a way point readies every
 * state and the worker checks, while a landing in place readies only the current state and signals
 * the launcher.
 */
#include "interactables/kinds/flights/flying_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/object_signals.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"

namespace Game {

void FlyingStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("AttachToGraphAfter", AttachToGraphAfter);
    fields("_isTutorial", _isTutorial);
    fields("_isOutline", _isOutline);
    fields("RemoveAllInPath", RemoveAllInPath);
    fields("NextStateAfterFlying", NextStateAfterFlying);
}

void FlyingStateController::Initialize() {
    ForwardStateController::Initialize();
    GetSignalBus().Subscribe(this, &FlyingStateController::OnGamePauseChanged);
}

void FlyingStateController::SetTargetPoint(Vector3 point) {
    if (!AttachToGraphAfter) {
        // The object gives up its place on the map before it takes off, so it holds no way point
        // in the air or after landing.
        DetachFromPath();
        ReplaceWayPoint(nullptr);
        FlyTo(point, [this] { LandInPlace(); });
        return;
    }
    WayPoint* landing = _flightGraph->GetWayPoint(point);
    // Without a way point at the target there is no flight at all, and the object stays as it was.
    if (landing == nullptr) {
        return;
    }
    // It bars the landing from the start, so that nobody walks into the place where it comes down.
    SetWayPoint(landing);
    FlyTo(point, [this, landing] { LandOnWayPoint(*landing); });
}

void FlyingStateController::FlyTo(Vector3 point, std::function<void()> landed) {
    auto* state = dynamic_cast<BaseState*>(GetCurrentState());
    // The old value is kept and put back on landing, so a state that was already closed to taps
    // does not become open. It goes back to the state that was current at take-off.
    const bool wasInteractable = state != nullptr && state->Interactable;
    if (state != nullptr) {
        state->Interactable = false;
    }
    const Vector3 middle = (Object().GetPosition() + point) * 0.5f;
    // Flying from (2, 0) to (4, 8), the middle is (3, 4) and its distance from the origin is 5, so
    // the control point is raised by 2.5 to (3, 6.5).
    const float reach = Vector2{middle.X, middle.Y}.Length();
    const Vector3 control = middle + Vector3{0, reach / 2, 0};
    _flight = Tweens::Path(this, &Object(), {control, point}, FlightSeconds)
                  .OnComplete([state, wasInteractable, landed = std::move(landed)] {
                      if (state != nullptr) {
                          state->Interactable = wasInteractable;
                      }
                      landed();
                  });
}

void FlyingStateController::LandOnWayPoint(WayPoint& point) {
    if (RemoveAllInPath) {
        // Done before this object's states are readied and its way is checked, so that those see
        // the point without its former objects.
        ClearWayPoint(point);
    }
    _isOutline = true;
    SinkLayers();
    for (IState* state : GetStates()) {
        state->Init();
    }
    // Thrown down in play, it has seen none of the checks that a level's objects get before the first tap, and may see
    // no change of a path, the stock or a state for long: it looks at once whether a worker can come for it.
    GetAviabilityHandler().RecalculatePathAviability();
    GetAviabilityHandler().CheckResources();
    GetSignalBus().Fire(LateCreatedSignal{});
    if (NextStateAfterFlying) {
        NextState();
    }
}

void FlyingStateController::ClearWayPoint(const WayPoint& point) {
    // Destroying an object edits the point's list.
    const std::vector<SceneObject*> standing = point.GetSceneObjects();
    for (SceneObject* object : standing) {
        auto* other = object != nullptr ? object->GetComponent<StateController>() : nullptr;
        // This object took the way point before the flight and may be in the list itself, so it
        // must be passed over.
        if (other == nullptr || other == this || other->IsDestroyed()) {
            continue;
        }
        // The task is cancelled while the object still exists, so that no task is left pointing at
        // a destroyed target.
        other->CancelTask();
        other->SafeDestroy(0);
    }
}

void FlyingStateController::LandInPlace() {
    if (IState* state = GetCurrentState()) {
        state->Init();
    }
    GetSignalBus().Fire(FlyingStateControllerMoveCompleteSignal{this});
}

void FlyingStateController::NotifyPathBlocked() {
    if (_isOutline) {
        ForwardStateController::NotifyPathBlocked();
    }
}

bool FlyingStateController::IsShowingOutline() const {
    return ForwardStateController::IsShowingOutline() && _isOutline;
}

void FlyingStateController::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // A paused flight also holds back its landing, so the object stays closed to taps until play
    // resumes and the tween ends.
    _flight.SetPaused(signal.Flag);
}

const ComponentType<FlyingStateController> flyingStateControllerType;

}  // namespace Game
