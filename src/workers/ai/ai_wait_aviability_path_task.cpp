#include "workers/ai/ai_wait_aviability_path_task.h"

#include <algorithm>
#include <utility>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

AIWaitAviabilityOneOfSeveralPathsTask::AIWaitAviabilityOneOfSeveralPathsTask(std::vector<Engine::SceneObject*> targets)
    : _targets(std::move(targets)) {}

void AIWaitAviabilityOneOfSeveralPathsTask::Start(IAIFacade& worker) {
    SetRunning(true);
    _position = AIWorkerAccess::GetWorkerPosition(worker);
    _signalBus->Subscribe(this, &AIWaitAviabilityOneOfSeveralPathsTask::OnStateChanged);
    SearchPaths();
}

bool AIWaitAviabilityOneOfSeveralPathsTask::Tick(IAIFacade& /*worker*/) {
    const bool isOpen =
        std::ranges::any_of(_paths, [](const auto& path) { return path->CountBlockedPointsBeforeEnd() == 0; });
    return isOpen || _forceStop;
}

void AIWaitAviabilityOneOfSeveralPathsTask::Stop(IAIFacade& /*worker*/) {
    SetRunning(false);
    _signalBus->Unsubscribe(this, &AIWaitAviabilityOneOfSeveralPathsTask::OnStateChanged);
}

void AIWaitAviabilityOneOfSeveralPathsTask::SearchPaths() {
    _paths.clear();
    _forceStop = false;
    for (const Engine::SceneObject* target : _targets) {
        _paths.push_back(_pathGraph->SearchPath(_position, target->GetPosition(), false));
        _forceStop = _forceStop || _paths.back()->PathStatus == Path::EPathStatus::Ok;
    }
}

void AIWaitAviabilityOneOfSeveralPathsTask::OnStateChanged(const StateChangedGlobalSignal& /*signal*/) {
    SearchPaths();
}

}  // namespace Game
