/*
 * Loads a small level for the object tests and builds objects in it on request. The fixture's
 * constructor composes the level root from installers found by name; AddObject then gives each
 * object its own Scope, installer and content, and steps the scene so that its container is ready.
 * Both kinds of root are created dormant, so their components are in place before they start.
 * AddForward and AddState supply the usual content, and ContainerOf leads from a controller back
 * to its object's container.
 */
#include "tests/interactables/framework/object_test.h"

#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "fx/player/fx_player_installer.h"
#include "map/interactables/interactable_signals.h"
#include "map/view/view_signals.h"
#include "tests/interactables/handlers/object_double.h"

namespace Game {

/// What the level gives the objects: from its fog of war frozen spots and a light over everything, and the player of
/// their effects.
class ObjectLevelInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<FrozenStateChangedSignal, LightSystemUpdated>();
        container.Bind<Fakes::FakeLight>().As<ILightSystem>();
        FXPlayerInstaller::Install(container, {}, container.GetHost());
    }
};

// Makes the installer known by name, which the lookup through ComponentKind::Find in the fixture's
// constructor depends on.
const ComponentType<ObjectLevelInstaller> objectLevelInstallerType;
const ComponentType<Fakes::CountingState> countingStateType;

namespace Fakes {

ObjectTest::ObjectTest() {
    Scenes::Load("level", [](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
        root.AddComponent<Scope>();
        for (const char* type :
             {"LevelDoublesInstaller", "SubLevelManagerInstaller", "AlignManagerInstaller", "ResourceManagerInstaller",
              "WorkerManagerInstaller", "CancelManagerInstaller", "TaskManagerInstaller",
              "InteractableManagerInstaller", "ObjectHandlerSignalsInstaller", "ObjectLevelInstaller"}) {
            // Names are resolved at run time and the result is used at once, so each must belong
            // to a registered kind; a misspelt one still compiles.
            ComponentKind::Find(type)->AddTo(root);
        }
        return root;
    });
}

SceneObject& ObjectTest::AddObject(int wayPoint, const Fill& fill, const std::string& installer) {
    SceneObject& object = Instantiate([&](SceneObject* parent) -> SceneObject& {
        // Way point 2 gives "Object2" at x = 2, so objects on the same way point share a name.
        SceneObject& root = SceneObject::CreateDormant("Object" + std::to_string(wayPoint), parent);
        root.SetPosition({static_cast<float>(wayPoint), 0, 0});
        root.AddComponent<Scope>();
        ComponentKind::Find(installer)->AddTo(root);
        fill(root);
        return root;
    });
    // Placed before the step, so the object is already on its way point when it starts. With -1 it
    // is left off the graph, though it is still named "Object-1".
    if (wayPoint >= 0) {
        Graph().Place(object, wayPoint);
    }
    // The object's container initialises when its object starts.
    Step();
    return object;
}

ForwardStateController& ObjectTest::AddForward(int wayPoint, const std::vector<bool>& attached) {
    SceneObject& object = AddObject(wayPoint, [&](SceneObject& root) {
        root.AddComponent<ForwardStateController>();
        // The entry's index becomes the state's: {true, false} gives State0 attached and State1
        // not.
        for (size_t index = 0; index < attached.size(); ++index) {
            AddState(root, "State" + std::to_string(index), attached[index]);
        }
    });
    return object.RequireComponent<ForwardStateController>();
}

CountingState& ObjectTest::AddState(SceneObject& parent, const std::string& name, bool attached) {
    auto& state = SceneObject::Create(name, &parent).AddComponent<CountingState>();
    // Tests reach into these settings through an arrow, so they must be filled. The single worker
    // is what GetWorkerCount reports for such a state.
    state.BalanceSettings = BalanceSettings{.InteractionTime = 1, .WorkerCount = 1};
    state.PathSettings.Attached = attached;
    return state;
}

CountingState& ObjectTest::StateOf(const StateController& controller, int index) {
    // The cast to a reference throws for a state of another class, so a wrong index can't quietly
    // yield the wrong object.
    return dynamic_cast<CountingState&>(*controller.GetStates().at(index));
}

DiContainer& ObjectTest::ContainerOf(const StateController& controller) {
    return controller.Object().RequireComponent<Scope>().GetContainer();
}

}  // namespace Fakes
}  // namespace Game
