#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/assets/downloads/bundles.h"
#include "server/local_server.h"
#include "tests/content/content_test.h"
#include "tests/support/test_web_server.h"

namespace Testing {

/// Passes the content of another server on, but while `IsCutting` holds it gives half of every file whose path has
/// `CutPath` in it: with the connection dropped half-way, as a lost signal does, or else as a whole short file, as a
/// broken cache on the way may.
class CuttingProxy {
public:
    explicit CuttingProxy(const std::string& origin) : _origin(origin) {
        _server.Routes.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Forward(request, response); });
        Url = _server.Start();
    }

    std::string Url;
    std::string CutPath;
    std::atomic<bool> IsCutting = true;
    std::atomic<bool> IsDroppingTheConnection = true;
    std::atomic<int> Cuts = 0;

private:
    void Forward(const httplib::Request& request, httplib::Response& response) {
        httplib::Client origin(_origin);
        const httplib::Result answer = origin.Get(request.path);
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        if (!IsCutting || request.path.find(CutPath) == std::string::npos) {
            response.set_content(answer->body, answer->get_header_value("Content-Type"));
            return;
        }
        ++Cuts;
        const std::string body = answer->body;
        if (!IsDroppingTheConnection) {
            response.set_content(body.substr(0, body.size() / 2), "application/octet-stream");
            return;
        }
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset == 0) {
                                              sink.write(body.data(), body.size() / 2);
                                          }
                                          return offset == 0;
                                      });
    }

    std::string _origin;
    TestWebServer _server;
};

/// The content services with the game's own server, serving the content that was baked with the tests' assets.
class PackServerTest : public ContentTest {
protected:
    /// Serves the content, or with `false` leads its address nowhere, and loads the services with any others. Once
    /// `Proxy` has been made, the content goes through it.
    void Start(bool isServed = true, const std::vector<std::string>& others = {}) {
        if (isServed && !Proxy) {
            StartServer();
        }
        // Nothing listens on the first port.
        const std::string origin = isServed ? _server->GetUrl() : "http://127.0.0.1:1";
        Root = (Proxy ? Proxy->Url : origin) + "/content/";
        std::vector<std::string> installers{"NetworkManagerInstaller"};
        installers.insert(installers.end(), others.begin(), others.end());
        Load(installers);
    }

    void TearDown() override {
        ContentTest::TearDown();
        Proxy.reset();
        _server.reset();
    }

    /// Puts a proxy in front of the game's own server, which it starts.
    CuttingProxy& StartProxy() {
        StartServer();
        Proxy = std::make_unique<CuttingProxy>(_server->GetUrl());
        return *Proxy;
    }

    std::unique_ptr<CuttingProxy> Proxy;

private:
    void StartServer() {
        // One server at a time owns its data folder.
        _server.reset();
        _server = std::make_unique<Server::LocalServer>(
            Server::ServerOptions{.DataDirectory = DataFolder.Path() / "server",
                                  .ContentDirectory = Engine::Bundles::GetShippedFolder().parent_path() / "content",
                                  .ThreadCount = 2});
    }

    std::unique_ptr<Server::LocalServer> _server;
};

}  // namespace Testing
