/*
 * Builds the level and the objects that the handler tests run in. The constructor sets up a level
 * root with its installers, and AddObject then adds objects, each with a scope and container of
 * its own. The two containers have separate signal buses: Tap fires on the level's bus, while the
 * per-object signals are declared in the object's installer. Everything is attached to a dormant
 * root before the object starts, since the container initialises at the start.
 */
#include "tests/interactables/handlers/handler_test.h"

#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/object_signals.h"
#include "map/input/input_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/view/view_signals.h"

namespace Game {

/// The level-wide signals and services that the level's other topics give, for objects of the game's own templates.
class HandlerLevelDoublesInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<FrozenStateChangedSignal, LightSystemUpdated, BaseBuildingUpgrade>();
        container.Bind<Fakes::FakeLight>().As<ILightSystem>();
    }
};

// The constructor below finds the installer by its name, which works only because this object
// registers the type.
const ComponentType<HandlerLevelDoublesInstaller> handlerLevelDoublesInstallerType;

namespace Fakes {

namespace {

/// What an object's installer would bind, less the handlers, which each test names.
class ObjectTestInstaller final : public Installer {
public:
    HandlerTest::Bindings Bind;

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<StateChangedSignal, InteractionFinishedSignal, AviabilityChangedSignal,
                                PathAviabilityChangedSignal, ResourcesAviabilityChangedSignal, LightChangedSignal,
                                AppliedBoosterSignal, LateCreatedSignal>();
        // One controller answers for all these interfaces, so a field that a test sets on it is
        // seen by every handler, whichever interface it asks through.
        container.BindComponent(Object().RequireComponent<FakeController>())
            .As<ITaskTarget, ITaskStateProvider, IInteractableTarget, IStateController, IHammerBonusProvider,
                IPathController, IPlayerNotifyController, IBalanceSettingsProvider, IBonusEffectProvider,
                IOutlineProvider, IHintProvider, IHintTutorialProvider, IResourceProvider, IFXSettingsProvider>();
        // A light for each object, beside the level's, so a test that changes one object's light
        // leaves the others as they were.
        container.Bind<FakeLight>().As<ILightSystem>();
        // A test may pass no bindings, as for an object that is only a task's target; calling an
        // empty function would throw.
        if (Bind) {
            Bind(container, Object());
        }
    }
};

}  // namespace

HandlerTest::HandlerTest() {
    Scenes::Load("level", [](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
        root.AddComponent<Scope>();
        // These names must match registered component types, because the result of Find is used
        // directly.
        for (const char* type : {"LevelDoublesInstaller", "ResourceManagerInstaller", "WorkerManagerInstaller",
                                 "CancelManagerInstaller", "TaskManagerInstaller", "SubLevelManagerInstaller",
                                 "HandlerLevelDoublesInstaller", "ObjectHandlerSignalsInstaller"}) {
            ComponentKind::Find(type)->AddTo(root);
        }
        return root;
    });
}

FakeController& HandlerTest::AddObject(int wayPoint, const Bindings& bind) {
    SceneObject& object = Instantiate([&](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("Object" + std::to_string(wayPoint), parent);
        // The way point's number is also the x coordinate: an object at 3 stands at (3, 0, 0).
        root.SetPosition({static_cast<float>(wayPoint), 0, 0});
        auto& controller = root.AddComponent<FakeController>();
        controller.State.Object = &SceneObject::Create("State", &root);
        root.AddComponent<Scope>();
        // The bindings are stored while the object is dormant, so they are there when its
        // container is installed.
        root.AddComponent<ObjectTestInstaller>().Bind = bind;
        return root;
    });
    // A negative way point makes an object that isn't placed on the path graph.
    if (wayPoint >= 0) {
        Graph().Place(object, wayPoint);
    }
    // The container initialises when its object starts.
    Step();
    return object.RequireComponent<FakeController>();
}

void HandlerTest::Tap(const SceneObject& object, bool isPriority) {
    Bus().Fire(InputDownSignal{.Target = const_cast<SceneObject*>(&object), .IsPriority = isPriority});
}

DiContainer& HandlerTest::GetContainerOf(FakeController& object) {
    return object.Object().RequireComponent<Scope>().GetContainer();
}

}  // namespace Fakes
}  // namespace Game
