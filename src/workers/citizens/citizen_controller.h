#pragma once

#include <string>
#include <vector>

#include "workers/orders/citizen_home.h"
#include "workers/pipeline/worker_controller.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class IBuildingManager;
class IPathGraph;
class IWorkerManager;
struct GamePauseChangedSignal;

/// A citizen to be rescued: it takes no task, and as soon as its way is open it walks off the map by the markers of
/// the level. To the "Resolve" marker, waiting at "Wait" while the way on is shut, then to "Finish", usually a boat,
/// which it boards; then it counts for the goals and is gone. A citizen sent to a home target walks there instead.
class CitizenController : public WorkerController, public ICitizenHome {
public:
    static constexpr std::string_view FinishTag = "Finish";
    static constexpr std::string_view WaitTag = "Wait";
    static constexpr std::string_view ResolveTag = "Resolve";

    /// Subscribes to the pause, which freezes its figures.
    void Initialize() override;
    /// Queues the walk off the map, once.
    void GoHomeTask(float delay) override;
    /// The standard cancel; the walk may then be queued again.
    void CancelTask(bool withCallback) override;
    /// Citizens take no part in the walk out at the end of a level.
    void StartExitSequence(Engine::SceneObject& /*exitTarget*/, float /*delay*/) override {}

    Engine::SceneObject* HomeTarget() const { return _homeTarget; }
    void SetHomeTarget(Engine::SceneObject* target) override { _homeTarget = target; }

protected:
    void FireGoalEvent() const;
    /// Unregistered and gone.
    void Leave();
    /// Steps out of the way of others waiting at the marker, in the next of eight directions.
    void StandAround(const Engine::SceneObject& marker, float distance) const;
    /// The home of the main crew on the main sub-level; null when the level has none.
    Engine::SceneObject* MainHome() const;

    Inject<IBuildingManager> _buildingManager;
    Inject<AIWaitAviabilityPathTaskFactory> _aiWaitAviabilityPathTaskFactory;
    Inject<AIWaitAviabilityOneOfSeveralPathsTaskFactory> _aiWaitAviabilityOneOfSeveralPathsTaskFactory;
    Inject<IPathGraph> _pathGraph;
    Inject<IWorkerManager> _workerManager;
    Inject<std::string> _nameSkin{"NameSkin"};
    bool _isAlreadyGoHome = false;

private:
    void PushMarkerRoute(Engine::SceneObject& wait, Engine::SceneObject& resolve, Engine::SceneObject& finish);
    void AtResolve(Engine::SceneObject& wait, Engine::SceneObject& resolve, Engine::SceneObject& finish);
    void PushFinish(Engine::SceneObject& finish);
    void PushDirectRoute(Engine::SceneObject& target);
    void Board(Engine::SceneObject& finish) const;
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    /// Frozen with the game; a flooded citizen has none.
    InjectOptional<std::vector<Engine::FigurePlayer*>> _animations;
    Engine::SceneObject* _homeTarget = nullptr;
};

}  // namespace Game
