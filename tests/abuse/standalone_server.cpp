/*
 * Runs the server as a child process, takes the address it listens on from its output, and posts
 * operators' mail there over HTTP.
 */
#include "tests/abuse/standalone_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/data/json.h"

namespace Testing {

StandaloneServer::StandaloneServer(const std::filesystem::path& dataFolder, const Options& options)
    : _process(Command(dataFolder, options)) {
    // With port 0 the address is known only from what the server prints, so construction blocks
    // here until a line is out.
    EXPECT_TRUE(_process.WaitForOutput("\n")) << _process.GetOutput();
    const std::string output = _process.GetOutput();
    const size_t start = output.find("http://");
    // With the address at index 3 and the newline at 17, 14 characters are taken; without an
    // address the URL, and so the port, is empty.
    _url = start == std::string::npos ? "" : output.substr(start, output.find('\n', start) - start);
}

// Static, since it runs while _process is being initialized, before _url exists.
std::vector<std::string> StandaloneServer::Command(const std::filesystem::path& dataFolder, const Options& options) {
    std::vector<std::string> command{BuiltProgram("brassvale-server"), "--port", options.Port, "--data-dir",
                                     dataFolder.string()};
    if (!options.OperatorKeyFile.empty()) {
        command.insert(command.end(), {"--operator-key-file", options.OperatorKeyFile.string()});
    }
    if (!options.ContentFolder.empty()) {
        command.insert(command.end(), {"--content-dir", options.ContentFolder.string()});
    }
    return command;
}

void StandaloneServer::SendALetter(const std::string& operatorKey, int coins) const {
    const Engine::Json mail = Engine::Json::Object(
        {{"title", "From the valley post"},
         {"autorun", true},
         {"gifts", Engine::Json::Array({Engine::Json::Object({{"type", "Coins"}, {"count", coins}})})}});
    const auto reply =
        httplib::Client(_url).Post("/backend/mail/send", {{"Authorization", "Bearer " + operatorKey}},
                                   Engine::Json::Object({{"mail", mail}}).ToString(), "application/json");
    // A failure here returns from this function only; the calling test runs on, marked as failed.
    ASSERT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no answer");
}

}  // namespace Testing
