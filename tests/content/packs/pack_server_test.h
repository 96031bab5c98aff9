#pragma once

#include <memory>

#include "engine/assets/downloads/bundles.h"
#include "server/local_server.h"
#include "tests/content/content_test.h"

namespace Testing {

/// The content services with the game's own server, serving the content that was baked with the tests' assets.
class PackServerTest : public ContentTest {
protected:
    /// Serves the content, or with `false` leads its address nowhere, and loads the services with any others.
    void Start(bool isServed = true, const std::vector<std::string>& others = {}) {
        if (isServed) {
            // One server at a time owns its data folder.
            _server.reset();
            _server = std::make_unique<Server::LocalServer>(
                Server::ServerOptions{.DataDirectory = DataFolder.Path() / "server",
                                      .ContentDirectory = Engine::Bundles::GetShippedFolder().parent_path() / "content",
                                      .ThreadCount = 2});
        }
        // Nothing listens on the first port.
        Root = (isServed ? _server->GetUrl() : "http://127.0.0.1:1") + "/content/";
        std::vector<std::string> installers{"NetworkManagerInstaller"};
        installers.insert(installers.end(), others.begin(), others.end());
        Load(installers);
    }

    void TearDown() override {
        ContentTest::TearDown();
        _server.reset();
    }

private:
    std::unique_ptr<Server::LocalServer> _server;
};

}  // namespace Testing
