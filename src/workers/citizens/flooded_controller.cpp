/*
 * Leads a flooded citizen floor by floor to a boat, one leg at a time. GoHomeTask gathers a "Wait"
 * and a "Resolve" marker per floor, and GoToPoint queues the first leg. On arrival AtResolve
 * either starts the next leg with the front markers dropped, waits beside the marker first, or, on
 * the last leg, heads for the boat. The legs are queued on arrival, so each choice rests on the
 * paths as they are then.
 */
#include "workers/citizens/flooded_controller.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/collections/sequences_value_helper.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/ai_wait_aviability_path_task.h"
#include "workers/ai/ai_wait_state_tasks.h"
#include "workers/citizens/passenger_boat.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// A flooded citizen waiting for the way on stands this far off its marker.
constexpr float BesideTheMarker = 0.5f;
/// The boat's state in which it takes passengers.
constexpr int BoardingState = 1;
const float Wading = static_cast<float>(EMoveType::Box);

// The floor is worked out from the object's X and Y alone.
ESubLevelType FloorOf(const Engine::SceneObject& object) {
    const Engine::Vector3 position = object.GetPosition();
    return SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y);
}

}  // namespace

void FloodedController::GoHomeTask(float /*delay*/) {
    // A second call does nothing while the flag is set, so the legs are not queued twice.
    if (std::exchange(_isGoHome, true)) {
        return;
    }
    const std::vector<Engine::SceneObject*> waits = RouteMarkers(WaitTag);
    const std::vector<Engine::SceneObject*> resolves = RouteMarkers(ResolveTag);
    // Each leg waits at a floor's "Wait" marker and goes on from its "Resolve" marker.
    if (waits.empty() || resolves.size() < waits.size() || TargetController == nullptr) {
        PushFallBack();
        return;
    }
    // One group per leg, in floor order; the front of each group is that floor's own marker, which
    // AtResolve relies on.
    std::vector<WaitGroup> groups;
    for (Engine::SceneObject* marker : waits) {
        groups.push_back({marker});
    }
    // The first leg's wait ends once the way to this floor's marker or to the next one's is open.
    if (groups.size() >= 2) {
        // With markers A and B the groups become {A, B} and {B}: only the first gets a second way
        // to wait for.
        groups[0].push_back(groups[1][0]);
    }
    GoToPoint(std::move(groups), resolves);
}

// Used when a leg lacks its markers or there is no target controller. The citizen walks to the
// main home if there is one, and in either case fires its goal event and leaves.
void FloodedController::PushFallBack() {
    Log::TraceError(GameLogTag::Manager, "FloodedController: Points \"Wait\" and \"Resolve\" set wrong!!! Check it!!");
    if (Engine::SceneObject* home = MainHome()) {
        _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*home, Wading, false));
    }
    PushStep([this] { FireGoalEvent(); });
    PushStep([this] { Leave(); });
}

std::vector<Engine::SceneObject*> FloodedController::RouteMarkers(std::string_view tag) const {
    const ESubLevelType own = Worker().GetSubLevelType();
    // Keyed by floor, so the markers come out in the order of the floor values. The "Wait" and
    // "Resolve" lists are paired by position and depend on that order.
    std::map<ESubLevelType, std::pair<Engine::SceneObject*, float>> nearest;
    for (Engine::SceneObject* marker : Engine::Scenes::FindAllWithTag(tag)) {
        const ESubLevelType floor = FloorOf(*marker);
        // Floors ordered before the citizen's own are skipped; the route leads only onward.
        if (floor < own) {
            continue;
        }
        const float length = PathLengthToCitizen(*marker);
        const auto found = nearest.find(floor);
        // Paths less than a unit apart are as near as each other.
        if (found == nearest.end() || static_cast<int>(length - found->second.second) < 0) {
            // The cast cuts off the fraction: against a stored 8.0, a length of 7.4 gives -0.6,
            // hence 0, and the first marker stays; 6.9 gives -1.1, hence -1, and replaces it.
            nearest[floor] = {marker, length};
        }
    }
    std::vector<Engine::SceneObject*> markers;
    for (const auto& [floor, marker] : nearest) {
        markers.push_back(marker.first);
    }
    return markers;
}

float FloodedController::PathLengthToCitizen(const Engine::SceneObject& marker) const {
    const PathPtr path = _pathGraph->SearchPath(marker.GetPosition(), Worker().GetSceneObject()->GetPosition(), false);
    // A missing or empty path counts as the longest length, not as zero, which would make the
    // marker look nearest. The path's status is not looked at, so a blocked way still has its
    // length.
    return path != nullptr && !path->WayPoints.empty() ? path->Length() : std::numeric_limits<float>::max();
}

int FloodedController::CountBlockedPoints(const Engine::SceneObject& from, const Engine::SceneObject& to) const {
    const PathPtr path = _pathGraph->SearchPath(from.GetPosition(), to.GetPosition(), false);
    return path != nullptr ? path->CountBlockedPoints() : 0;
}

// Both lists must hold at least one entry, and their fronts must belong to the same leg.
void FloodedController::GoToPoint(std::vector<WaitGroup> wait, std::vector<Engine::SceneObject*> resolve) {
    _aiController->PushTask(_aiWaitAviabilityOneOfSeveralPathsTaskFactory->Create(wait.front()));
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*resolve.front(), Wading, true));
    // The lists move into the step last, after the two tasks above have read their fronts. The
    // step keeps them until the citizen arrives.
    PushStep([this, wait = std::move(wait), resolve = std::move(resolve)] { AtResolve(wait, resolve); });
}

void FloodedController::AtResolve(const std::vector<WaitGroup>& wait,
                                  const std::vector<Engine::SceneObject*>& resolve) {
    Engine::SceneObject& here = *resolve.front();
    Engine::SceneObject& marker = *wait.front().front();
    // One group left means the last leg: only the boat remains. With three floors the lists shrink
    // from 3 to 2 to 1 before this holds.
    if (wait.size() < 2) {
        if (CountBlockedPoints(here, TargetController->Object()) > 0) {
            PushWaitForTheBoat(marker);
        }
        PushBoarding();
        return;
    }
    // Copied without the front entry, since the step owns the lists passed in and they are const
    // here.
    std::vector<WaitGroup> nextWait(wait.begin() + 1, wait.end());
    std::vector<Engine::SceneObject*> nextResolve(resolve.begin() + 1, resolve.end());
    // Open up to the next floor's "Wait" marker: the next leg starts at once, with no walk back.
    if (CountBlockedPoints(here, *wait[1].front()) == 0) {
        GoToPoint(std::move(nextWait), std::move(nextResolve));
        return;
    }
    // The way on is shut: it waits beside this floor's marker for the next leg's way to open.
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(marker, Wading, true));
    // The marker reference is to the scene object, not to the list entry, so it stays good after
    // the lists are gone.
    PushStep([this, &marker, nextWait = std::move(nextWait), nextResolve = std::move(nextResolve)] {
        StandAround(marker, BesideTheMarker);
        GoToPoint(nextWait, nextResolve);
    });
}

void FloodedController::PushWaitForTheBoat(Engine::SceneObject& marker) {
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(marker, Wading, true));
    PushStep([this, &marker] { StandAround(marker, BesideTheMarker); });
    // The way to the boat must open first, and only then is the boat's state waited for. The delay
    // at the end spreads out citizens released by the same change.
    _aiController->PushTask(_aiWaitAviabilityPathTaskFactory->Create(TargetController->Object()));
    _aiController->PushTask(_aiWaitTargetStateTaskFactory->Create(*TargetController, BoardingState));
    _aiController->PushTask(_aiTimeoutTaskFactory->Create(SequencesValueHelper::NextValueDelay()));
}

void FloodedController::PushBoarding() {
    // TargetController is used unchecked here; GoHomeTask starts the legs only when it is set.
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(TargetController->Object(), Wading, true));
    PushStep([this] {
        // The state is read on arrival, not when the step is queued. If it takes no passengers,
        // the citizen still fires its goal event and leaves.
        if (auto* boat = dynamic_cast<IPassengerBoat*>(TargetController->GetCurrentState())) {
            boat->Passenger(*_nameSkin);
        }
        FireGoalEvent();
        Leave();
    });
}

}  // namespace Game
