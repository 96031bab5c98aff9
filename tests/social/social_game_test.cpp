/*
 * Starts the whole project from a given save against a local server, leaves it in the menu and
 * gives tests the active save and the player's id.
 */
#include "tests/social/social_game_test.h"

#include "backend/backend_manager.h"
#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "save/save_manager.h"

namespace Testing {

SocialGameTest::SocialGameTest() {
    StartUp = &Engine::SceneObject::Create("BrainCloud").AddComponent<Game::BrainCloudInitializer>();
    // The connectivity probe asks the same server.
    Root = "http://brassvale.local/content/";
}

void SocialGameTest::Load(const Engine::Json& save) {
    // Written before anything starts, and replaces the whole "Profile" entry. The log-in then has
    // to end before the project is loaded on top of it.
    Engine::Preferences::SetString("Profile", save.ToString());
    const Engine::RoutineHandle logIn = StartUp->StartRoutine(StartUp->Authenticate());
    EXPECT_TRUE(StepUntil([&] { return logIn.IsDone(); }, 10));
    LoadProject();
    SettleInTheMenu();
}

Game::ISaveStorage& SocialGameTest::Save() {
    return Get<Game::ISaveManager>().GetActiveStorage();
}

std::string SocialGameTest::PlayerId() {
    return Get<Game::BackendManager>().AuthDescription().userDescription.id;
}

}  // namespace Testing
