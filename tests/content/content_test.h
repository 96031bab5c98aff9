#pragma once

#include <memory>

#include "app/server_link.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/net/http.h"
#include "server/local_server.h"
#include "tests/app/game_test.h"

namespace Testing {

/// The content services of the whole run, with a real server that serves the content baked with the tests' assets.
class ContentTest : public GameTest {
protected:
    static constexpr const char* Services[] = {"AsyncProcessorInstaller", "VersionManagerInstaller",
                                               "SaveManagerInstaller", "SaveNeighboursInstaller",
                                               "PackManagerInstaller"};

    /// Serves the content, or with `false` leads its address nowhere, and loads the services with any others.
    void Start(bool isServed = true, const std::vector<std::string>& others = {}) {
        if (isServed) {
            _server = std::make_unique<Server::LocalServer>(
                Server::ServerOptions{.DataDirectory = DataFolder.Path() / "server",
                                      .ContentDirectory = Engine::Bundles::GetShippedFolder().parent_path() / "content",
                                      .ThreadCount = 2});
        }
        Engine::Http::SetAlias(Game::ServerAddress,
                               {.Target = isServed ? _server->GetUrl() : "", .IsEmbedded = isServed});
        std::vector<std::string> installers(std::begin(Services), std::end(Services));
        installers.insert(installers.end(), others.begin(), others.end());
        LoadInstallers(installers);
    }

    void TearDown() override {
        GameTest::TearDown();
        _server.reset();
    }

private:
    std::unique_ptr<Server::LocalServer> _server;
};

}  // namespace Testing
