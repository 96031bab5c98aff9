/*
 * Slides either the state's own object or a list of objects to one world point that is fixed on
 * entry. Tick first waits for the path to open, then lets Step move things by speed and frame time
 * until it reports arrival. A pause signal sets the flag that holds the move, and the controller
 * is told to go on only if the state is set up so.
 */
#include "interactables/kinds/movers/moving_objects_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/kinds/movers/straight_step.h"
#include "level/states/game_state_signals.h"
#include "workers/ai/ai_animation_state.h"
#include "workers/view/worker_view.h"

namespace Game {

void MovingObjectsState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("MoveOnEnter", MoveOnEnter);
    fields("ToNextStateAfterMove", ToNextStateAfterMove);
    fields("_targetPoint", _targetPoint);
    fields("_speed", _speed);
    fields("_workerView", _workerView);
    fields("ObjectsToMove", ObjectsToMove);
}

void MovingObjectsState::Enter() {
    BaseState::Enter();
    _worldTargetPoint = StraightStep::WorldPoint(Object(), _targetPoint);
    if (_workerView != nullptr) {
        _workerView->SetDirection(eDirection::Bottom);
    }
    _isMoving = MoveOnEnter;
    // Enter can run many times for one object; a second subscription would add a second listener
    // for the same signal.
    if (!_isSubscribed) {
        _isSubscribed = true;
        _signalBus->Subscribe(this, &MovingObjectsState::OnGamePauseChanged);
    }
}

void MovingObjectsState::Tick() {
    // PauseTick forwards here, so this flag is what holds the objects still during a pause.
    if (_isPaused) {
        return;
    }
    if (!_isMoving) {
        _isMoving = _aviabilityHandler->IsPathAvailable();
        return;
    }
    if (!Step()) {
        return;
    }
    _isMoving = false;
    if (ToNextStateAfterMove) {
        _stateController->NextState();
    }
}

bool MovingObjectsState::Step() {
    const float distance = _speed * Time::Delta();
    if (ObjectsToMove.empty()) {
        if (StraightStep::IsWithin(Object().GetPosition(), _worldTargetPoint)) {
            return true;
        }
        StraightStep::Face(_workerView, GetPosition(), _worldTargetPoint);
        StraightStep::Advance(Object(), _worldTargetPoint, distance);
        return false;
    }
    SceneObject* first = ObjectsToMove.front();
    // The first entry alone decides when the move ends, and a null one ends it at once.
    if (first == nullptr || StraightStep::IsWithin(first->GetPosition(), _worldTargetPoint)) {
        return true;
    }
    // A state that already stands on the destination moves nothing.
    if (StraightStep::IsWithin(GetPosition(), _worldTargetPoint)) {
        return false;
    }
    StraightStep::Face(_workerView, GetPosition(), _worldTargetPoint);
    // Each object covers the same distance per tick, and those still short stay where they are
    // when the first arrives. With 0.5 units a tick and objects 1 and 3 units away, the third tick
    // finds the first one there and the second 2 units short.
    for (SceneObject* object : ObjectsToMove) {
        if (object != nullptr) {
            StraightStep::Advance(*object, _worldTargetPoint, distance);
        }
    }
    return false;
}

void MovingObjectsState::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    _isPaused = signal.Flag;
}

const ComponentType<MovingObjectsState> movingObjectsStateType;

}  // namespace Game
