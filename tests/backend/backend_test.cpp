/*
 * Brings up the backend over the local server in a fixed order: the start-up component exists
 * first, its log-in runs to its end, and then the project loads on top.
 */
#include "tests/backend/backend_test.h"

#include "backend/backend_manager.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Testing {

using namespace Game;

BackendTest::BackendTest() {
    StartUp = &SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
    Root = "http://brassvale.local/content/";
}

BackendManager& BackendTest::Load(bool isOnline) {
    if (!isOnline) {
        // The server goes before the log-in starts, so that both the log-in and the later probe
        // miss it.
        LocalBackend::Disconnect();
    }
    const RoutineHandle logIn = StartUp->StartRoutine(StartUp->Authenticate());
    EXPECT_TRUE(StepUntil([&] { return logIn.IsDone(); }, 10));
    ContentTest::Load({"NetworkManagerInstaller", "BackendManagerInstaller"});
    // The menu alone is not enough: the log line shows that the probe has ended, with either
    // result.
    EXPECT_TRUE(StepUntil(
        [this] {
            return Get<GameManager>().GetCurrentState() == GameState::Menu &&
                   HasLogged("NetworkManager: Current network availability status");
        },
        15));
    return Get<BackendManager>();
}

ISaveStorage& BackendTest::Save() {
    return Get<ISaveManager>().GetActiveStorage();
}

}  // namespace Testing
