/*
 * Checks that a tap on a free worker carrying the cloud's tap handler creates a task for the
 * nearest object of its own kind, and only once play has begun. Targets are announced by signal as
 * they are made, the worker gets the handler through an extra installer, and the tap itself is an
 * InputPreDownSignal naming the worker's object.
 */
#include "workers/handlers/cloud_input_handler.h"

#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "map/input/input_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"
#include "tests/map/level_doubles.h"
#include "tests/workers/worker_scene.h"

namespace Game {

/// Gives a standard worker the cloud's tap handler as well, as the cloud's own installer does.
class CloudTapInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<CloudInputHandler>(); }
};

const ComponentType<CloudTapInstaller> cloudTapInstallerType;

namespace {

using namespace testing;

class CloudInputHandlerTest : public WorkerSceneTest {
protected:
    CloudInputHandlerTest() { LoadRoad(6); }

    Fakes::FakeTarget& AddTarget(int point, EWorkerType type) {
        SceneObject& object = SceneObject::Create("Target");
        object.SetPosition(Points[point]->Object().GetPosition());
        auto& target = object.AddComponent<Fakes::FakeTarget>();
        target.Object = &object;
        target.Balance.WorkerType = type;
        // The target is tied to its way point before the signal announces it, so a listener
        // already finds it connected to the road.
        Points[point]->ConnectedSceneObjects.push_back(&object);
        Bus().Fire(InteractableCreatedSignal{&target});
        return target;
    }

    WorkerFacade& AddCloud(Vector3 position) {
        SceneObject& root = *Scenes::GetActive().LoadedRoot;
        return Instantiate(Asset<Template>("workers/worker"),
                           {.Parent = &root,
                            .Position = position,
                            .Prepare = [](SceneObject& worker) { worker.AddComponent<CloudTapInstaller>(); }})
            .RequireComponent<WorkerFacade>();
    }
};

TEST_F(CloudInputHandlerTest, ATapOnAFreeCloudSendsItToTheNearestObjectOfItsKind) {
    AddTarget(1, EWorkerType::Worker);
    Fakes::FakeTarget& near = AddTarget(4, EWorkerType::Worker);
    // A decoy: it is at the road's last point, next to the cloud, but of another kind, so the
    // choice falls on the one at point 4 rather than on this or the one at point 1.
    AddTarget(5, EWorkerType::Cloud);
    WorkerFacade& cloud = AddCloud({5, 0, 0});
    Step();
    auto& handler = cloud.Object().RequireComponent<Scope>().GetContainer().Resolve<CloudInputHandler>();
    EXPECT_EQ(handler.GetTaskTarget(), &near);

    // Before play a tap does nothing.
    Bus().Fire(InputPreDownSignal{&cloud.Object()});
    // GetTaskForTarget gives null while there is no task, so the same query shows both the ignored
    // tap and the accepted one.
    EXPECT_EQ(Get<ITaskManager>().GetTaskForTarget(near), nullptr);
    Play();
    Bus().Fire(InputPreDownSignal{&cloud.Object()});
    EXPECT_NE(Get<ITaskManager>().GetTaskForTarget(near), nullptr);
}

}  // namespace
}  // namespace Game
