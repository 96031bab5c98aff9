/*
 * Follows workers through the mouths and hides them in between. `Build` runs once, before the
 * rest, and makes the mouths that callers match to their states. After that `Pass` takes each step
 * and updates the worker's record in `_teleport`: a full passage goes through Outer, Enter and
 * Inner, and the record is erased at the far mouth. `Hide` and `Show` switch the picture and the
 * tunnel's speed factor together.
 */
#include "interactables/kinds/teleports/teleporter_walk.h"

#include <algorithm>
#include <set>

#include "engine/scene/scene_object.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/worker_facade.h"

namespace Game {

void TeleporterWalk::Build(IPathGraph& graph, Engine::SceneObject& object, ITeleport& parent, bool isInstant) {
    _isInstant = isInstant;
    _wayPoints = graph.GetWayPoints(object);
    // Works on `_wayPoints`, so it follows the line that fills them, and it precedes the searches,
    // which need the points free. They stay detached until the teleporter is attached again.
    ToggleAttachment(graph, object, false);
    // Gathers every point on the paths between the mouths. Each pair is searched once, so three
    // mouths take three searches, and a pair without a path adds nothing.
    std::set<const WayPoint*> tunnel;
    for (size_t first = 0; first < _wayPoints.size(); ++first) {
        for (size_t second = first + 1; second < _wayPoints.size(); ++second) {
            const PathPtr path = graph.SearchPath(_wayPoints[first]->Object().GetPosition(),
                                                  _wayPoints[second]->Object().GetPosition(), false);
            if (path) {
                tunnel.insert(path->WayPoints.begin(), path->WayPoints.end());
            }
        }
    }
    for (WayPoint* mouth : _wayPoints) {
        const std::vector<WayPoint*>& links = mouth->ConnectedWayPoints;
        WayPoint* first = !links.empty() ? links[0] : nullptr;
        WayPoint* second = links.size() > 1 ? links[1] : nullptr;
        // Just the first two links count. Say mouth A links to s and x, and the path to mouth B is
        // A, x, B: s is not in the tunnel, so x becomes the inner point and s the outer. With a
        // single link the other side stays null.
        const bool isFirstInside = tunnel.contains(first);
        // Each part is allocated by itself, so the pointers that states keep to it survive the
        // growth of the vector.
        _mouths.push_back(std::make_unique<TeleporterPart>(isFirstInside ? first : second, mouth,
                                                           isFirstInside ? second : first, &parent));
    }
}

bool TeleporterWalk::IsOwn(const WayPoint* point) const {
    return std::ranges::find(_wayPoints, point) != _wayPoints.end();
}

// Distances of 5, 2 and 2 give index 1. Two mouths may get the same index, and an empty list gives
// 0 for each mouth, so callers check for that first.
std::vector<size_t> TeleporterWalk::NearestOf(const std::vector<Engine::SceneObject*>& candidates) const {
    std::vector<size_t> nearest;
    for (const std::unique_ptr<TeleporterPart>& mouth : _mouths) {
        const Engine::Vector3 at = mouth->CentralPoint->Object().GetPosition();
        size_t best = 0;
        for (size_t index = 1; index < candidates.size(); ++index) {
            if ((candidates[index]->GetPosition() - at).Length() < (candidates[best]->GetPosition() - at).Length()) {
                best = index;
            }
        }
        nearest.push_back(best);
    }
    return nearest;
}

void TeleporterWalk::ToggleAttachment(IPathGraph& graph, Engine::SceneObject& object, bool attach) const {
    for (WayPoint* point : _wayPoints) {
        graph.ToggleSceneObjectAttachment(*point, object, attach);
    }
}

void TeleporterWalk::Pass(IAIFacade& worker, TeleporterPart::State place, const std::function<void()>& start,
                          const std::function<void()>& finish, bool isEager) {
    const auto found = _teleport.find(&worker);
    // Copied out of the map, because `Hide` erases the entry and `found` with it.
    const std::optional<EState> record = found != _teleport.end() ? std::optional<EState>(found->second) : std::nullopt;
    switch (place) {
        case TeleporterPart::State::Inner:
            // No earlier record is asked for: a worker first met inside the tunnel is hidden as
            // well.
            Hide(worker);
            if (isEager) {
                start();
            }
            _teleport[&worker] = EState::Inner;
            return;
        case TeleporterPart::State::Central:
            // The record tells the direction: from Outer the worker goes in, from Inner it comes
            // out. With no record, or with Enter, nothing happens, so a repeated call at the same
            // point neither hides nor shows it twice.
            if (record == EState::Outer) {
                Hide(worker);
                start();
                _teleport[&worker] = EState::Enter;
            } else if (record == EState::Inner) {
                Show(worker);
                finish();
                _teleport.erase(&worker);
            }
            return;
        case TeleporterPart::State::Outer:
            // A worker that has just come out is recorded as Outer here, and can turn round and go
            // in again. Enter means that it turned back at the mouth before any inner point, so it
            // is shown again on the side it came from.
            if (!record) {
                _teleport[&worker] = EState::Outer;
            } else if (record == EState::Enter) {
                Show(worker);
                if (isEager) {
                    finish();
                }
                _teleport.erase(&worker);
            }
            return;
        case TeleporterPart::State::None:
            return;
    }
}

// Type and id together mark the tunnel's factor. `Show` removes by the same test, and the two have
// to agree, or the factor would outlast the passage.
bool TeleporterWalk::HasTunnelSpeed(const WorkerFacade& worker) {
    return std::ranges::any_of(worker.GetAllSpeedMultipliers(), [](const WorkerSpeedMultiplier& multiplier) {
        return multiplier.type == WorkerSpeedMultiplierType::Movement &&
               multiplier.id == WorkerSpeedMultiplierIds::Teleport;
    });
}

// Hiding forgets the worker's place: the caller records the new one.
void TeleporterWalk::Hide(IAIFacade& worker) {
    _teleport.erase(&worker);
    if (IAIViewController* view = worker.GetViewController()) {
        view->SetVisibility(false);
    }
    // A passage hides the worker at the mouth and again at every inner point: the factor goes on at the first.
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    if (facade != nullptr && !HasTunnelSpeed(*facade)) {
        // An instant teleporter speeds the hidden walk up 150 times; the other kind adds a factor
        // of 1, which leaves the pace as it is.
        facade->AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Movement,
                                    .id = std::string(WorkerSpeedMultiplierIds::Teleport),
                                    .multiplier = _isInstant ? InstantSpeed : 1});
    }
}

void TeleporterWalk::Show(IAIFacade& worker) {
    if (IAIViewController* view = worker.GetViewController()) {
        view->SetVisibility(true);
    }
    // The factor exists for a `WorkerFacade` alone; other workers are just hidden and shown.
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        facade->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& multiplier) {
            return multiplier.type == WorkerSpeedMultiplierType::Movement &&
                   multiplier.id == WorkerSpeedMultiplierIds::Teleport;
        });
    }
}

}  // namespace Game
