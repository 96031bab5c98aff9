#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/test_web_server.h"

namespace Testing {

/// The ways in which a server fails every request.
enum class ServerFailure { Absent, Hanging, Error, Rubbish };

inline std::string NameOf(const testing::TestParamInfo<ServerFailure>& info) {
    static const std::string names[] = {"Absent", "Hanging", "Error", "Rubbish"};
    return names[static_cast<int>(info.param)];
}

/// A server that fails in one way for every request.
class UnreliableServer {
public:
    /// Answers the server's address. A hanging server keeps each request for `hangSeconds`.
    std::string Start(ServerFailure failure, int hangSeconds) {
        if (failure == ServerFailure::Absent) {
            // Nothing listens on the first port.
            return "http://127.0.0.1:1";
        }
        _server.Routes.set_pre_routing_handler(
            [failure, hangSeconds](const httplib::Request&, httplib::Response& response) {
                switch (failure) {
                    case ServerFailure::Hanging:
                        std::this_thread::sleep_for(std::chrono::seconds(hangSeconds));
                        break;
                    case ServerFailure::Error:
                        response.status = 500;
                        break;
                    default:
                        response.set_content("\x1f\x8b<html>{{{ not what you asked for", "application/json");
                }
                return httplib::Server::HandlerResponse::Handled;
            });
        return _server.Start();
    }

private:
    TestWebServer _server;
};

}  // namespace Testing
