#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace Testing {

/// A peer on a free loopback port for tests that need a server to behave in a particular way.
///
///     TestWebServer server;
///     server.Routes.Get("/file", [](const auto&, auto& response) { response.status = 500; });
///     const std::string url = server.Start() + "/file";
class TestWebServer {
public:
    ~TestWebServer() {
        if (_thread.joinable()) {
            Routes.stop();
            _thread.join();
        }
    }

    /// Answers "http://127.0.0.1:<port>". Add the routes first.
    std::string Start() {
        Routes.set_keep_alive_max_count(1);
        const int port = Routes.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { Routes.listen_after_bind(); });
        while (!Routes.is_running()) {
            std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

    httplib::Server Routes;

private:
    std::thread _thread;
};

}  // namespace Testing
