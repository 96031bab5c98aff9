#include "tests/workers/ai/ai_worker_test.h"

#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "map/interactables/interactable_signals.h"
#include "workers/ai/ai_task_factories.h"
#include "workers/pipeline/worker_controller.h"

namespace Game {

/// A worker's container on a stand-in body.
class TestWorkerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // The body must already sit on the same object, which is why AddBody adds it before this
        // installer.
        auto& body = Object().RequireComponent<Fakes::WorkerBody>();
        container.BindInstance(body).As<IAIFacade>().As<IWorker>();
        container.Bind<AIController>();
        BindWorkerTaskFactories(container);
        container.Bind<WorkerController>().As<IWorkerController, IWorkerTapProvider>();
        container.Bind<WorkerModel>(EWorkerType::Worker);
        container.BindValue(2.0f).WithId("GoHomeTimeout");
        container.BindValue(true).WithId("HideOnExit");
    }
};

/// What the level objects' registry would declare, for the steps that listen to it.
class TestLevelSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.DeclareSignal<StateChangedGlobalSignal>(); }
};

// The fixture finds its installers by type name through ComponentKind::Find, which knows a type
// such as TestLevelSignalsInstaller only once it is registered.
const ComponentType<Fakes::WorkerBody> workerBodyType;
const ComponentType<TestWorkerInstaller> testWorkerInstallerType;
const ComponentType<TestLevelSignalsInstaller> testLevelSignalsInstallerType;

namespace Fakes {

void WorkerBody::OnUpdate() {
    if (!_destination) {
        return;
    }
    const Vector3 position = Self().GetPosition();
    // The walk is flat: only X and Y approach the destination, and the body keeps its own Z even
    // if the target lies at another height.
    const Vector2 next =
        MoveTowards(position.XY(), _destination->XY(), Speed * GetMovementMultiplier() * Time::Delta());
    Self().SetPosition({next, position.Z});
    // Clearing the destination is the arrival. Within Epsilon (0.05 by default) is close enough,
    // so the body may stop slightly off the point.
    if (Distance(next, _destination->XY()) < Epsilon) {
        _destination.reset();
    }
}

void WorkerBody::CancelTask() {
    ++Cancels;
    _controller->CancelTask(true);
    // Queued after the cancel, which would otherwise cut this walk short; the 1 is the delay in
    // seconds before it sets off.
    _controller->GoHomeTask(1);
}

void WorkerBody::WorkerEnter(IWorkerProviderBuilding& building) {
    FakeWorker::WorkerEnter(building);
    // GetWorkerState reads the model, not the fake's own fields, so the model has to be told as
    // well.
    _model->SetWorkerState(EWorkerState::InBuilding);
}

float WorkerBody::GetMovementMultiplier() const {
    // Factors multiply: movement entries of 2 and 1.5 give 3, and an empty list gives 1. Interact
    // entries are passed over.
    float factor = 1;
    for (const WorkerSpeedMultiplier& multiplier : Multipliers) {
        if (multiplier.type == WorkerSpeedMultiplierType::Movement) {
            factor *= multiplier.multiplier;
        }
    }
    return factor;
}

float WorkerBody::GetInteractMultiplier() const {
    // Unlike the movement factor, this starts from the settable Interact value, so a test can
    // change the working pace without adding a multiplier.
    float factor = Interact;
    for (const WorkerSpeedMultiplier& multiplier : Multipliers) {
        if (multiplier.type == WorkerSpeedMultiplierType::Interact) {
            factor *= multiplier.multiplier;
        }
    }
    return factor;
}

void WorkerBody::MoveTo(Vector3 target, bool /*inclusive*/) {
    // Logged before the distance check, so Walks also holds orders to a place where the body
    // already stands.
    Walks.push_back(target);
    _destination = target;
    // A target already reached ends the walk at once, so IsMoving is false without waiting for an
    // update.
    if (Distance(Self().GetPosition().XY(), target.XY()) < Epsilon) {
        _destination.reset();
    }
}

Vector2 WorkerBody::GetMoveVector() const {
    // The zero vector stands for not moving; otherwise the length is 1 whatever the distance.
    return _destination ? (_destination->XY() - Self().GetPosition().XY()).Normalized() : Vector2{};
}

AIWorkerTest::AIWorkerTest(const std::vector<std::string>& more) {
    Scenes::Load("level", [&more](SceneObject* parent) -> SceneObject& {
        // Dormant, so that the scope and the installers are all attached before the object wakes.
        SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
        root.AddComponent<Scope>();
        for (const char* type :
             {"LevelDoublesInstaller", "ResourceManagerInstaller", "WorkerManagerInstaller", "CancelManagerInstaller",
              "TaskManagerInstaller", "ObjectHandlerSignalsInstaller", "TestLevelSignalsInstaller"}) {
            // The result is used unchecked, so the names here and in `more` must belong to
            // registered component types.
            ComponentKind::Find(type)->AddTo(root);
        }
        for (const std::string& type : more) {
            ComponentKind::Find(type)->AddTo(root);
        }
        return root;
    });
    _body = &AddBody({0, 0, 0});
}

WorkerBody& AIWorkerTest::AddBody(Vector3 position) {
    SceneObject& root = *Scenes::GetActive().LoadedRoot;
    SceneObject& object = GetContainer().Instantiate(BlueprintHandle([position](SceneObject* parent) -> SceneObject& {
                                                         SceneObject& worker =
                                                             SceneObject::CreateDormant("Worker", parent);
                                                         worker.AddComponent<Scope>();
                                                         worker.AddComponent<WorkerBody>();
                                                         worker.AddComponent<TestWorkerInstaller>();
                                                         worker.SetPosition(position);
                                                         return worker;
                                                     }),
                                                     {.Parent = &root});
    WorkerBody& body = object.RequireComponent<WorkerBody>();
    // Both bases have a member called Object, so the fake's is named in full; without it the fake
    // worker would not know its scene object.
    body.FakeWorker::Object = &object;
    return body;
}

DiContainer& AIWorkerTest::ContainerOf(WorkerBody& body) {
    // The worker's own scope, not the level's: two bodies therefore give two separate queues and
    // controllers.
    return body.Self().RequireComponent<Scope>().GetContainer();
}

AIController& AIWorkerTest::QueueOf(WorkerBody& body) {
    return ContainerOf(body).Resolve<AIController>();
}

}  // namespace Fakes
}  // namespace Game
