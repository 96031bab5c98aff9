/*
 * Builds the level scene that the map tests run in and puts workers, homes and targets into it.
 * The constructor loads the project, waits in the menu, loads the level and enters gameplay last.
 * LoadLevel assembles a dormant root from a scope and installers found by name, with the fake path
 * graph and building registry bound among them. The Add helpers then go through ObjectAt, so what
 * they add has a scene object the fake graph can know.
 */
#include "tests/map/level_map_test.h"

#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"
#include "map/workers/worker_manager.h"

namespace Game {

/// The stand-ins of what the level scene's other topics bind.
class LevelDoublesInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<PathChangedSignal>();
        container.Bind<Fakes::FakePathGraph>().As<IPathGraph>();
        container.Bind<Fakes::FakeBuildingManager>().As<IBuildingManager>();
    }
};

// LoadLevel reaches the installer through a string in its list, so the compiler will not notice if
// the two names drift apart.
const ComponentType<LevelDoublesInstaller> levelDoublesInstallerType;

namespace Fakes {

LevelMapTest::LevelMapTest() {
    LoadProject();
    // The start-up goes on in real time; its scene switches must be over before the test's own scene.
    SettleInTheMenu();
    LoadLevel();
    Get<GameManager>().ChangeState(GameState::Gameplay);
}

void LevelMapTest::LoadLevel(const std::vector<std::string>& more) {
    Scenes::Load("level", [&more](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
        root.AddComponent<Scope>();
        for (const char* type : {"LevelDoublesInstaller", "ResourceManagerInstaller", "WorkerManagerInstaller",
                                 "CancelManagerInstaller", "TaskManagerInstaller", "ObjectHandlerSignalsInstaller"}) {
            ComponentKind::Find(type)->AddTo(root);
        }
        for (const std::string& type : more) {
            ComponentKind::Find(type)->AddTo(root);
        }
        return root;
    });
}

SceneObject& LevelMapTest::ObjectAt(int wayPoint) {
    SceneObject& object = SceneObject::Create("At" + std::to_string(wayPoint));
    object.SetPosition({static_cast<float>(wayPoint), 0, 0});
    // ObjectAt(-1) still yields an object, at x = -1, but the graph is never told of it.
    if (wayPoint >= 0) {
        Graph().Place(object, wayPoint);
    }
    return object;
}

FakeWorker& LevelMapTest::AddWorker(int wayPoint, EWorkerState state) {
    // Each worker is held by its own pointer, so the returned reference stays good when the vector
    // grows.
    auto& worker = *_workers.emplace_back(std::make_unique<FakeWorker>());
    worker.Object = &ObjectAt(wayPoint);
    worker.State = state;
    auto& home = *_homes.emplace_back(std::make_unique<FakeHome>());
    home.Object = worker.Object;
    worker.Home = &home;
    Get<WorkerManager>().RegisterWorker(worker);
    return worker;
}

FakeHome& LevelMapTest::AddHome(int wayPoint, EWorkerType type) {
    auto& home = *_homes.emplace_back(std::make_unique<FakeHome>());
    home.Object = &ObjectAt(wayPoint);
    home.Type = type;
    // The registry double gets a bare pointer; the fixture's vector owns the home.
    Buildings().Homes.push_back(&home);
    return home;
}

FakeTarget& LevelMapTest::AddTarget(int wayPoint, ResourceStacks cost, int workerCount) {
    SceneObject& object = ObjectAt(wayPoint);
    auto& target = object.AddComponent<FakeTarget>();
    target.Object = &object;
    target.Balance.Cost = std::move(cost);
    target.Balance.WorkerCount = workerCount;
    return target;
}

std::vector<WayPoint*> LevelMapTest::WayThrough(const std::vector<SceneObject*>& obstacles) {
    std::vector<WayPoint*> points;
    for (int step = 0; step < 3; ++step) {
        points.push_back(&SceneObject::Create("Way").AddComponent<WayPoint>());
    }
    // Nothing links the three points or positions them: their order in the vector alone makes the
    // way.
    points[1]->ConnectedSceneObjects = obstacles;
    return points;
}

}  // namespace Fakes
}  // namespace Game
