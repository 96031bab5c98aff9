/*
 * Carries the controller's whole object to a world point that is fixed on entry. Each tick waits
 * for the path to open, takes one step or, once the object is there, ends the move. The listed way
 * points are held during the wait and the move, and are freed before the controller may go on to
 * its next state.
 */
#include "interactables/kinds/movers/direct_moving_state.h"

#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/movers/straight_step.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "workers/ai/ai_animation_state.h"
#include "workers/view/worker_view.h"

namespace Game {

void DirectMovingState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_blockWayPointWhileMoving", _blockWayPointWhileMoving);
    fields("MoveOnEnter", MoveOnEnter);
    fields("ToNextStateAfterMove", ToNextStateAfterMove);
    fields("NeedReinitAllState", NeedReinitAllState);
    fields("_targetPoint", _targetPoint);
    fields("_speed", _speed);
    fields("_workerView", _workerView);
}

void DirectMovingState::Init() {
    BaseState::Init();
    _controller = Object().GetComponentInParent<StateController>(Inactive::Include);
}

void DirectMovingState::Enter() {
    BaseState::Enter();
    // The state sits on or below the object it moves, so its local point travels along. Worked out
    // again on a later tick, the target would run ahead of the mover.
    _worldTargetPoint = StraightStep::WorldPoint(Object(), _targetPoint);
    if (_workerView != nullptr) {
        _workerView->SetDirection(eDirection::Bottom);
    }
    _isMoving = MoveOnEnter;
    if (_isMoving) {
        ToggleBlockedWayPoints(true);
    }
}

void DirectMovingState::Tick() {
    BaseState::Tick();
    if (_controller == nullptr) {
        return;
    }
    // The hold is applied on waiting ticks too, whether or not the path is open yet. The tick that
    // finds it open takes no step; the first comes a tick later.
    if (!_isMoving) {
        _isMoving = _aviabilityHandler->IsPathAvailable();
        ToggleBlockedWayPoints(true);
        return;
    }
    SceneObject& mover = _controller->Object();
    if (StraightStep::IsWithin(mover.GetPosition(), _worldTargetPoint)) {
        Arrive();
        return;
    }
    StraightStep::Face(_workerView, mover.GetPosition(), _worldTargetPoint);
    StraightStep::Advance(mover, _worldTargetPoint, _speed * Time::Delta());
}

void DirectMovingState::Arrive() {
    _isMoving = false;
    ToggleBlockedWayPoints(false);
    if (!ToNextStateAfterMove) {
        return;
    }
    // This has to precede NextState, so that the next state is entered after its Init.
    if (NeedReinitAllState) {
        for (IState* state : _controller->GetStates()) {
            state->Init();
        }
    }
    _controller->NextState();
}

void DirectMovingState::ToggleBlockedWayPoints(bool blocked) {
    for (WayPoint* point : _blockWayPointWhileMoving) {
        // Only a point whose attachment differs from the wanted one is toggled, so the repeated
        // calls from Tick change nothing more.
        if (point != nullptr && point->IsAttached(_controller->Object()) != blocked) {
            _pathGraph->ToggleSceneObjectAttachment(*point, _controller->Object(), blocked);
        }
    }
}

const ComponentType<DirectMovingState> directMovingStateType;

}  // namespace Game
