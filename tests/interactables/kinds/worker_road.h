#pragma once

#include <utility>
#include <vector>

#include "map/buildings/i_building_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/workers/i_worker_manager.h"
#include "tests/interactables/kinds/kind_test.h"
#include "tests/map/level_scene.h"
#include "workers/worker_facade.h"

namespace Game::Testing {

/// The real level services and real objects on a map of way points, with the workers' home at the first way point
/// and one real worker standing there, out of it, registered.
class WorkerRoadTest : public KindTest {
protected:
    /// The way points and the roads between them, both ways; `more` are further installers of the level's scope.
    void LoadMap(const std::vector<Vector3>& points, const std::vector<std::pair<int, int>>& roads,
                 std::vector<std::string> more = {}) {
        std::vector<std::pair<int, int>> links;
        for (const auto [from, to] : roads) {
            links.emplace_back(from, to);
            links.emplace_back(to, from);
        }
        more.emplace_back("RunnerGoalSignalsInstaller");
        LoadLevel(points, links, more);
        IPathGraph& graph = Get<IPathGraph>();
        SceneObject& root = *Scenes::GetActive().LoadedRoot;
        Home = &SceneObject::Create("Home", &root).AddComponent<::Testing::TestHome>();
        Home->Object().SetPosition(points.front());
        graph.GetWayPoint(0)->ConnectedSceneObjects.push_back(&Home->Object());
        Get<IBuildingManager>().RegisterBuilding(*Home);
        Worker = &Instantiate(Asset<Template>("workers/worker"), {.Parent = &root, .Position = points.front()})
                      .RequireComponent<WorkerFacade>();
        Step();
        Worker->WorkerEnter(*Home);
        Worker->WorkerExit();
        Get<IWorkerManager>().RegisterWorker(*Worker);
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    /// A straight road of way points one unit apart along x.
    void LoadRoad(int length) {
        std::vector<Vector3> points;
        std::vector<std::pair<int, int>> roads;
        for (int index = 0; index < length; ++index) {
            points.push_back({static_cast<float>(index), 0, 0});
            if (index > 0) {
                roads.emplace_back(index - 1, index);
            }
        }
        LoadMap(points, roads);
    }

    /// A crate standing on the way point, barring it, or taken away.
    void Block(int wayPoint, bool blocked) {
        if (_crate == nullptr) {
            _crate = &SceneObject::Create("Crate", Scenes::GetActive().LoadedRoot);
        }
        Get<IPathGraph>().ToggleSceneObjectAttachment(*Get<IPathGraph>().GetWayPoint(wayPoint), *_crate, blocked);
        Bus().Fire(PathChangedSignal{});
    }

    static WayPoint* Point(int index) { return Get<IPathGraph>().GetWayPoint(index); }

    /// Once the worker is free and the object has no task, taps the object and waits until its task is done; false when
    /// no task was made or it never ends.
    [[nodiscard]] bool Work(StateController& object, double seconds = 30) {
        const auto isIdle = [this, &object] {
            return Worker->GetWorkerState() != EWorkerState::Busy && !Get<ITaskManager>().GetTaskForTarget(object);
        };
        if (!StepUntil(isIdle, seconds) || !Get<ITaskManager>().TryPushTask(object, false, false)) {
            return false;
        }
        const std::shared_ptr<Task> task = Get<ITaskManager>().GetTaskForTarget(object);
        return StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, seconds);
    }

    ::Testing::TestHome* Home = nullptr;
    WorkerFacade* Worker = nullptr;

private:
    SceneObject* _crate = nullptr;
};

}  // namespace Game::Testing
