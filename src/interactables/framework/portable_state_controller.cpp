/*
 * Moves an object along its list of stops, one stop for each ReleasePoint, and completes it at the
 * last. The index names the next stop, not the one it stands on.
 */
#include "interactables/framework/portable_state_controller.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state.h"
#include "map/paths/way_point.h"

namespace Game {

const ComponentType<PortableStateController> portableStateControllerType;

void PortableStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("WayPoints", WayPoints);
}

WayPoint* PortableStateController::GetNextWaypoint() const {
    // With three stops, indexes 0 to 2 give a stop and 3 gives null; an empty list gives null from
    // the start.
    const bool within = _currentWayPoint >= 0 && _currentWayPoint < static_cast<int>(WayPoints.size());
    return within ? WayPoints[_currentWayPoint] : nullptr;
}

void PortableStateController::OnInteractionFinished(int /*multiplier*/) {
    if (dynamic_cast<IPortableState*>(GetCurrentState()) != nullptr) {
        return;
    }
    // Other states finish with a multiplier of 1, whatever the caller passed.
    ForwardStateController::OnInteractionFinished(1);
}

void PortableStateController::OnFireworkRocketHit() {
    StateController::OnFireworkRocketHit();
    DetachFromPath();
    ReleasePoint();
    // Read after ReleasePoint, because the last stop moves the object to its next state.
    if (IState* state = GetCurrentState()) {
        state->Init();
    }
}

void PortableStateController::ReleasePoint() {
    WayPoint* point = GetNextWaypoint();
    // Past its last stop it is never carried again.
    if (point == nullptr) {
        return;
    }
    ReplaceWayPoint(point);
    Object().SetPosition(point->Object().GetPosition());
    AttachToPath();
    ++_currentWayPoint;
    // With two stops, the second put-down raises the index to 2 and completes the object.
    if (_currentWayPoint == static_cast<int>(WayPoints.size())) {
        NextState();
        CompleteAt(*point);
    }
}

void PortableStateController::CompleteAt(const WayPoint& point) {
    try {
        // Throws when nothing stands at the stop; the catch turns that into a warning.
        SceneObject* waiting = point.GetSceneObjects().at(0);
        ForwardStateController* controller = waiting->GetComponent<ForwardStateController>();
        if (controller != nullptr) {
            controller->NextState();
        }
    } catch (const std::exception& error) {
        Log::TraceWarningFormat(GameLogTag::Manager, "[Pyx] {0}", error.what());
    }
}

}  // namespace Game
