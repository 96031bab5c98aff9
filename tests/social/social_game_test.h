#pragma once

#include "backend/startup/brain_cloud_initializer.h"
#include "engine/data/json.h"
#include "save/storage/save_storage.h"
#include "tests/backend/local_backend.h"
#include "tests/content/content_test.h"

namespace Testing {

/// The whole game as one player on the game's own server, logged in at start-up as the game is, settled in the menu.
class SocialGameTest : public ContentTest {
protected:
    SocialGameTest();

    /// Starts the game on a save of these entries.
    void Load(const Engine::Json& save = Engine::Json::Object());

    static Game::ISaveStorage& Save();
    /// The player's profile id at the backend.
    static std::string PlayerId();

    LocalBackend Backend{DataFolder.Path()};
    Game::BrainCloudInitializer* StartUp = nullptr;
};

}  // namespace Testing
