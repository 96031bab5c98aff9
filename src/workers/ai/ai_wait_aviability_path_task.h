#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IPathGraph;
struct Path;
struct StateChangedGlobalSignal;

/// Holds the queue while the way from where the worker stood to one of the objects exists but is blocked short of it
/// (the object itself may hold the way point at its end, as a boat holds its landing). The ways are
/// searched again whenever some level object changes its state. Where no way exists at all, it does not wait.
class AIWaitAviabilityOneOfSeveralPathsTask : public AITask, public Service {
public:
    using Factory = AIWaitAviabilityOneOfSeveralPathsTaskFactory;

    explicit AIWaitAviabilityOneOfSeveralPathsTask(std::vector<Engine::SceneObject*> targets);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    void SearchPaths();
    void OnStateChanged(const StateChangedGlobalSignal& signal);

    std::vector<Engine::SceneObject*> _targets;
    Engine::Vector3 _position;
    std::vector<std::shared_ptr<const Path>> _paths;
    bool _forceStop = false;

    Inject<IPathGraph> _pathGraph;
    Inject<SignalBus> _signalBus;
};

/// As the wait for one of several ways, with a single object.
class AIWaitAviabilityPathTask final : public AIWaitAviabilityOneOfSeveralPathsTask {
public:
    using Factory = AIWaitAviabilityPathTaskFactory;

    explicit AIWaitAviabilityPathTask(Engine::SceneObject& target) : AIWaitAviabilityOneOfSeveralPathsTask({&target}) {}
};

}  // namespace Game
