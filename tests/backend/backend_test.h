#pragma once

#include "engine/async/promise.h"
#include "tests/backend/local_backend.h"
#include "tests/content/content_test.h"

namespace Game {
class BackendManager;
class BrainCloudInitializer;
class ISaveStorage;
}  // namespace Game

namespace Testing {

/// The game's backend over the game's own server, which also serves the content and the connectivity probe, so that
/// the network is down whenever the server is.
class BackendTest : public ContentTest {
protected:
    BackendTest();

    /// The start-up log-in, then the project's backend over it, settled in the menu once the network has been probed.
    /// Offline, the server stays away.
    Game::BackendManager& Load(bool isOnline = true);

    static Game::ISaveStorage& Save();

    template <class T>
    T Await(const Engine::Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        return promise.GetResult();
    }

    LocalBackend Backend{DataFolder.Path()};
    Game::BrainCloudInitializer* StartUp = nullptr;
};

}  // namespace Testing
