/*
 * Prepares a bare level for testing single map objects. The constructor delivers level settings
 * and then loads the level with a few installers, one of which, defined here, declares signals and
 * binds a fake light. Spawn makes an object from its template in the level's container and puts it
 * on a way point, and Lying reports which resources are waiting to be picked up.
 */
#include "tests/interactables/kinds/map_kind_test.h"

#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "interactables/kinds/van/super_van.h"
#include "interactables/kinds/van/super_van_sublevel_handler.h"
#include "level/feedback/round_bar_signals.h"
#include "level/goals/goal_signals.h"
#include "level/goals/worker_home_signals.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/view/view_signals.h"
#include "tests/interactables/handlers/object_double.h"

namespace Game {

/// What the level's other topics declare and bind in a real level: their signals, and light everywhere.
class MapKindLevelSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // Bound as the interface, so objects that ask the container for the light system get the
        // fake.
        container.Bind<Fakes::FakeLight>().As<ILightSystem>();
        container.DeclareSignal<FrozenStateChangedSignal, LightSystemUpdated, GoalEventSignal, WorkerMovingToHomeSignal,
                                WorkerMovedToHomeSignal, StateChangedGlobalSignal, InteractionFinishedGlobalSignal,
                                InteractableCreatedSignal, InteractableDestroyedSignal, InteractableDeattachedSignal,
                                DroppedResourcesCollectedSignal, RoundBarStartSignal, RoundBarStopSignal,
                                RoundBarSpeedChangedSignal>();
        // The booster installer's collectable, which the production van delivers.
        const Asset<Template> collectable("objects/drops/pickup");
        // Bound separately for the two classes that take it, rather than as a general value for
        // the template type.
        container.BindValue(collectable).For<SuperVan>();
        container.BindValue(collectable).For<SuperVanSublevelHandler>();
    }
};

// LoadLevel below names the installer by a string; this constant registers the type so that it can
// be found, and renaming the class means changing that string too.
const ComponentType<MapKindLevelSignalsInstaller> mapKindLevelSignalsInstallerType;

namespace Fakes {

MapKindTest::MapKindTest() {
    // A level's settings, as the loading of a level delivers them before its scene starts.
    static const LevelSettings settings;
    // The manager receives a pointer, and the static object keeps it valid after the constructor
    // returns. All tests of the fixture share these default settings.
    Get<LevelSettingsManager>().OnLevelSettingsLoaded(&settings);
    LoadLevel({"MapKindLevelSignalsInstaller", "ObjectHandlerSignalsInstaller", "SubLevelManagerInstaller",
               "TimeManagerInstaller"});
}

// `prepare` works on the whole scene object while it is being made, so it can reach components
// below the root. No frame is stepped here; a test that needs the object to have run must call
// Step itself.
StateController& MapKindTest::Spawn(const std::string& key, int wayPoint,
                                    const std::function<void(SceneObject&)>& prepare) {
    SceneObject& place = ObjectAt(wayPoint);
    SceneObject& object = GetContainer().Instantiate(Asset<Template>(key), {.Parent = &place, .Prepare = prepare});
    return object.RequireComponent<StateController>();
}

DiContainer& MapKindTest::ContainerOf(const StateController& object) {
    return object.Object().GetContainer();
}

// Gives one entry for each tap state that holds something, taken from the front of its stack. A
// pickup with 3 wood adds Wood once, and two such pickups add it twice; a missing or empty stack
// adds nothing.
std::vector<EResourceType> MapKindTest::Lying() {
    std::vector<EResourceType> kinds;
    for (ResourceTapState* tap : Scenes::FindComponents<ResourceTapState>()) {
        if (tap->GetStack() && !tap->GetStack()->empty()) {
            kinds.push_back(tap->GetStack()->front().ResourceType);
        }
    }
    return kinds;
}

}  // namespace Fakes
}  // namespace Game
