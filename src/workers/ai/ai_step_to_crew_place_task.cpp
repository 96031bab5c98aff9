#include "workers/ai/ai_step_to_crew_place_task.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// Where each further worker of a crew stands from the stand: a distance along the way to the object (back from it
/// when negative) and a distance across it, towards the front of the map. The first stands in front, the second
/// behind along the road, the third in front of that one: figures some 0.8 units apart, each seen whole.
struct Offset {
    float Along = 0;
    float Across = 0;
};
constexpr Offset Offsets[] = {{0.35f, 0.75f}, {-0.75f, 0.4f}, {-0.55f, 1.2f}};
/// Nearer than this, the worker stands on its place.
constexpr float Arrival = 0.02f;
/// How often a place is drawn in by half before the worker stays on the stand.
constexpr int Tries = 3;
/// A way that climbs or falls less than this across runs up or down the map.
constexpr float Upright = 0.02f;

/// The unit vector across `along` that points towards the front of the map, which is down; for a way that runs up or
/// down, the one to the right.
Vector2 Across(Vector2 along) {
    const Vector2 left{-along.Y, along.X};
    if (std::abs(left.Y) > Upright) {
        return left.Y < 0 ? left : left * -1.0f;
    }
    return left.X > 0 ? left : left * -1.0f;
}

}  // namespace

AIStepToCrewPlaceTask::AIStepToCrewPlaceTask(SceneObject& target, int index) : _target(&target), _index(index) {}

Vector2 AIStepToCrewPlaceTask::ChoosePlace(Vector2 stand, Vector2 object, int index) {
    const Vector2 toObject = object - stand;
    const float distance = toObject.Length();
    if (index <= 0 || distance == 0) {
        return stand;
    }
    const auto last = static_cast<int>(std::size(Offsets));
    const Offset offset = Offsets[std::min(index, last) - 1];
    // A crew larger than the table lines up further back along the road.
    const float back = static_cast<float>(std::max(0, index - last)) * Offsets[1].Along;
    const Vector2 along = toObject / distance;
    return stand + along * (offset.Along + back) + Across(along) * offset.Across;
}

bool AIStepToCrewPlaceTask::IsOnTheRoad(const WayPoint& stand, const WayPoint& object, Vector2 place) const {
    const WayPoint* nearest = _pathGraph->GetWayPoint(Vector3{place.X, place.Y, 0});
    if (nearest == &object) {
        return false;
    }
    return nearest == &stand || std::ranges::find(stand.ConnectedWayPoints, nearest) != stand.ConnectedWayPoints.end();
}

Vector2 AIStepToCrewPlaceTask::KeepToTheRoad(const WayPoint& stand, const WayPoint& object, Vector2 place) const {
    const Vector2 from = stand.Object().GetPosition().XY();
    for (int attempt = 0; attempt < Tries; ++attempt) {
        if (IsOnTheRoad(stand, object, place)) {
            return place;
        }
        place = (place + from) * 0.5f;
    }
    return from;
}

void AIStepToCrewPlaceTask::Start(IAIFacade& worker) {
    SetRunning(true);
    const WayPoint* stand = worker.GetMovementController().GetLatestWayPoint();
    const WayPoint* object = _pathGraph->GetWayPoint(*_target);
    _isStepping = stand != nullptr && object != nullptr && stand != object && _index > 0;
    if (!_isStepping) {
        return;
    }
    const Vector2 standing = stand->Object().GetPosition().XY();
    _place = KeepToTheRoad(*stand, *object, ChoosePlace(standing, object->Object().GetPosition().XY(), _index));
    worker.GetAnimationController().SetState(EAIAnimationState::Moving, false);
}

bool AIStepToCrewPlaceTask::Tick(IAIFacade& worker) {
    SceneObject* body = AIWorkerAccess::GetWorkerObject(worker);
    const IWorker* walker = AIWorkerAccess::AsWorker(worker);
    if (!_isStepping || body == nullptr || walker == nullptr) {
        return true;
    }
    const Vector3 here = body->GetPosition();
    const Vector2 next = MoveTowards(here.XY(), _place, walker->GetSpeed() * Time::Delta());
    body->SetPosition({next.X, next.Y, here.Z});
    return Distance(next, _place) < Arrival;
}

void AIStepToCrewPlaceTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    if (_isStepping) {
        worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
    }
}

}  // namespace Game
