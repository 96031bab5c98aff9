/*
 * Starts the social services against a local server and gives tests a way to ask that server
 * directly, past the game's own client. Load logs in first, then loads the installers and waits
 * for the menu. The direct calls use the anonymous id from the credentials, so ServerRecord shows
 * the player of this installation.
 */
#include "tests/social/social_backend_test.h"

#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/credentials.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"

namespace Testing {

using Engine::Json;

SocialBackendTest::SocialBackendTest() {
    StartUp = &Engine::SceneObject::Create("BrainCloud").AddComponent<Game::BrainCloudInitializer>();
    // The connectivity probe asks the same server.
    Root = "http://brassvale.local/content/";
}

void SocialBackendTest::Load(const std::vector<std::string>& installers) {
    const Engine::RoutineHandle logIn = StartUp->StartRoutine(StartUp->Authenticate());
    EXPECT_TRUE(StepUntil([&] { return logIn.IsDone(); }, 10));
    std::vector<std::string> all = {"NetworkManagerInstaller", "BackendManagerInstaller", "DatabaseManagerInstaller",
                                    "ProfileManagerInstaller"};
    // Further installers follow the four fixed ones, so a test can rely on those being named
    // before its own.
    all.insert(all.end(), installers.begin(), installers.end());
    ContentTest::Load(all,
                      {{"DatabaseManagerInstaller", R"({"RandomNames": ["settings/names/en", "settings/names/ru"]})"}});
    EXPECT_TRUE(StepUntil([] { return Get<Game::GameManager>().GetCurrentState() == Game::GameState::Menu; }, 15));
}

std::string SocialBackendTest::AnonymousId() {
    // An id that is already stored is kept. Only without one is a fixed id written, 32 times the
    // letter g, so that a test can call this before Load.
    if (Engine::Credentials::Get("backend_anonymous_id").empty()) {
        Engine::Credentials::Set("backend_anonymous_id", std::string(32, 'g'));
    }
    return Engine::Credentials::Get("backend_anonymous_id");
}

Json SocialBackendTest::ServerRecord() const {
    // Logs in anew on each call, so the answer is the server's present state. With mayCreate it
    // would also make the player if there were none yet.
    return Backend.Post("authentication/anonymous", "",
                        Json::Object({{"anonymousId", AnonymousId()}, {"mayCreate", true}}));
}

std::string SocialBackendTest::MakeOtherPlayer(char player, const std::string& name) const {
    // The id is the given letter 32 times, so each further player needs a letter of their own,
    // other than the g of AnonymousId.
    const std::string session =
        Backend
            .Post("authentication/anonymous", "",
                  Json::Object({{"anonymousId", std::string(32, player)}, {"mayCreate", true}}))["sessionId"]
            .AsString();
    Backend.Post("playerState/updateName", session, Json::Object({{"playerName", name}}));
    return session;
}

Game::ISaveStorage& SocialBackendTest::Save() {
    return Get<Game::ISaveManager>().GetActiveStorage();
}

}  // namespace Testing
