/*
 * Slows workers by writing a multiplier into the way points between the object and its end points.
 * ApplySpeed finds the routes, keeps them in `_pathways` and starts the effects and road marks;
 * ResetSpeed goes over the same kept routes to undo this. Normally the first runs on entry and the
 * second on the finished interaction, while `InverseBehavior` leaves the entry alone and applies
 * the slowing on the finish. From Enter until Dispose, a game pause also pauses the effects.
 */
#include "interactables/kinds/frost/worker_speed_change_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/path_controller.h"
#include "interactables/kinds/frost/slowed_way_marks.h"
#include "level/states/game_state_signals.h"
#include "map/paths/way_point.h"

namespace Game {

namespace {

/// The first route that a depth-first walk over the listed neighbours finds from `point` to `end`, `point` included.
bool FindRoute(WayPoint* point, const WayPoint* end, std::vector<WayPoint*>& visited, std::vector<WayPoint*>& route) {
    // Points already visited end the walk, so loops in the way graph cannot make it run forever. A
    // null start or neighbour counts as a dead end.
    if (point == nullptr || std::ranges::find(visited, point) != visited.end()) {
        return false;
    }
    visited.push_back(point);
    route.push_back(point);
    if (point == end) {
        return true;
    }
    for (WayPoint* next : point->ConnectedWayPoints) {
        if (FindRoute(next, end, visited, route)) {
            return true;
        }
    }
    // A dead end leaves the route but stays in `visited`, so no other branch tries it again.
    route.pop_back();
    return false;
}

}  // namespace

void WorkerSpeedChangeState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("Effects", Effects);
    fields("InverseBehavior", InverseBehavior);
    fields("SpeedMultiplier", SpeedMultiplier);
    fields("EndPoints", EndPoints);
}

void WorkerSpeedChangeState::Enter() {
    BaseState::Enter();
    _signalBus->Subscribe(this, &WorkerSpeedChangeState::OnGamePauseChanged);
    if (!InverseBehavior) {
        ApplySpeed();
    }
}

void WorkerSpeedChangeState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    Interactable = false;
    if (InverseBehavior) {
        ApplySpeed();
    } else {
        ResetSpeed();
    }
    // Comes last, so that the speeds, effects and marks are settled before the controller leaves
    // this state.
    _stateController->NextState();
}

void WorkerSpeedChangeState::ApplySpeed() {
    const std::vector<WayPoint*> own = _pathController->GetWayPoints();
    _startPoint = own.empty() ? nullptr : own.front();
    // Slowing again appends the stretches again; the way points take the same multiplier either way.
    for (const WayPoint* end : EndPoints) {
        std::vector<WayPoint*> visited;
        std::vector<WayPoint*> route;
        if (end != nullptr && FindRoute(_startPoint, end, visited, route)) {
            // A found route holds at least the start, so skipping one element is valid. A route A,
            // B, C is kept as B, C, and an end point equal to the start gives an empty stretch.
            _pathways.emplace_back(route.begin() + 1, route.end());
        }
    }
    for (const std::vector<WayPoint*>& stretch : _pathways) {
        for (WayPoint* point : stretch) {
            point->SpeedMultiplier = SpeedMultiplier;
        }
    }
    for (ParticleRenderer* effect : Effects) {
        effect->Play();
    }
    if (SlowedWayMarks* marks = Object().GetComponent<SlowedWayMarks>()) {
        marks->Show(_startPoint, _pathways);
    }
}

void WorkerSpeedChangeState::ResetSpeed() {
    for (const std::vector<WayPoint*>& stretch : _pathways) {
        for (WayPoint* point : stretch) {
            point->SpeedMultiplier = 1;
        }
    }
    for (ParticleRenderer* effect : Effects) {
        effect->Stop();
    }
    if (SlowedWayMarks* marks = Object().GetComponent<SlowedWayMarks>()) {
        marks->Hide();
    }
}

void WorkerSpeedChangeState::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    for (ParticleRenderer* effect : Effects) {
        if (signal.Flag) {
            effect->Pause();
        } else if (effect->IsPaused()) {
            // Only an effect that reports itself paused is played again, so the end of a pause
            // does not start the others.
            effect->Play();
        }
    }
}

void WorkerSpeedChangeState::Dispose() {
    _signalBus->Unsubscribe(this, &WorkerSpeedChangeState::OnGamePauseChanged);
}

void WorkerSpeedChangeState::OnDestroy() {
    Dispose();
    BaseState::OnDestroy();
}

const ComponentType<WorkerSpeedChangeState> workerSpeedChangeStateType;

}  // namespace Game
