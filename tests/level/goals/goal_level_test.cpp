/*
 * Starts the real project for a test, then turns goal texts and tags into a running level. A test
 * fills Settings first, because StartLevel copies it into the fake provider before it announces
 * the level and loads the scene. The objects made for the tags belong to the scene, and the
 * fixture keeps plain pointers to them.
 */
#include "tests/level/goals/goal_level_test.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "map/resources/i_resource_manager.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "tests/map/level_scene.h"

namespace Game {

const ComponentType<Fakes::GoalObject> goalObjectType;

namespace Fakes {

GoalLevelTest::GoalLevelTest() {
    LoadProject();
    // The start-up goes on in real time; its scene switches must be over before the test's own scene.
    SettleInTheMenu();
    Settings.FullTime = {150};
}

void GoalLevelTest::StartLevel(std::vector<std::string> goals, const std::vector<std::string>& tags) {
    // Replaces only the goals; what the test set in the other fields, such as the starting stock,
    // goes into the record too.
    Settings.GoalDefinitions = std::move(goals);
    // The record of the level that the save points at, as the packs would give it.
    Get<FakeLevelSettings>().Records[Settings.Level] = Settings;
    Bus().Fire(LevelSettingsUpdatedSignal{Settings.Level});
    ASSERT_EQ(Get<LevelSettingsManager>().GetLevelSettings().Level, Settings.Level);
    // Drops the pointers into an earlier scene, so that index 0 is again the first tag of this
    // call.
    _objects.clear();
    ::Testing::LoadLevelScene(
        {"LevelDoublesInstaller", "InteractableManagerInstaller", "ResourceManagerInstaller", "WorkerManagerInstaller",
         "CancelManagerInstaller", "TaskManagerInstaller", "ObjectHandlerSignalsInstaller", "SubLevelManagerInstaller",
         "TimeManagerInstaller", "EffectsInstaller", "GoalManagerInstaller"},
        [this, &tags](SceneObject& root) {
            for (const std::string& tag : tags) {
                auto& object = SceneObject::Create(tag, &root).AddComponent<GoalObject>();
                object.GoalTag = tag;
                _objects.push_back(&object);
            }
        });
    // One frame runs on the loaded scene before play begins, and one after.
    Step();
    Get<GameManager>().ChangeState(GameState::Gameplay);
    Step();
}

void GoalLevelTest::Collect(EResourceType type, int count) {
    Get<IResourceManager>().Push({{count, type}});
}

void GoalLevelTest::Spend(EResourceType type, int count) {
    Get<IResourceManager>().Pop({{count, type}});
}

}  // namespace Fakes

}  // namespace Game
