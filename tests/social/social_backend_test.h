#pragma once

#include "backend/startup/brain_cloud_initializer.h"
#include "engine/async/promise.h"
#include "engine/data/json.h"
#include "save/storage/save_storage.h"
#include "tests/backend/local_backend.h"
#include "tests/content/content_test.h"

namespace Testing {

/// The social services over the game's own server, logged in at start-up as the game is. Other players are made
/// with calls straight to the server.
class SocialBackendTest : public ContentTest {
protected:
    SocialBackendTest();

    /// The start-up log-in, then the backend, the profile and these installers, settled in the menu.
    void Load(const std::vector<std::string>& installers = {});

    /// The installation's anonymous id, so that a test may make its profile on the server first.
    static std::string AnonymousId();
    /// The player as the server has them: the log-in record of the installation.
    Engine::Json ServerRecord() const;
    /// Another player, with a name: their session.
    std::string MakeOtherPlayer(char player, const std::string& name) const;

    static Game::ISaveStorage& Save();

    template <class T>
    T Await(const Engine::Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        EXPECT_TRUE(promise.IsResolved()) << Engine::MessageOf(promise.GetError());
        return promise.GetResult();
    }

    LocalBackend Backend{DataFolder.Path()};
    Game::BrainCloudInitializer* StartUp = nullptr;
};

}  // namespace Testing
