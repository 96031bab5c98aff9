#pragma once

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"

namespace Testing {

/// The game's server as its own program, so that it can go away while the game plays, and be set up as its operators
/// would set it up: their key for sending mail, and content of their own.
class StandaloneServer {
public:
    struct Options {
        std::string Port = "0";  ///< A free one, or the one that it had before it went away.
        std::filesystem::path OperatorKeyFile;
        std::filesystem::path ContentFolder;  ///< The built game's content when empty.
    };

    explicit StandaloneServer(const std::filesystem::path& dataFolder, const Options& options);
    explicit StandaloneServer(const std::filesystem::path& dataFolder) : StandaloneServer(dataFolder, Options{}) {}

    const std::string& GetUrl() const { return _url; }
    std::string GetPort() const { return _url.substr(_url.rfind(':') + 1); }
    void Kill() { _process.Kill(); }

    /// A letter of the operators with that many coins to every player, sent with their key.
    void SendALetter(const std::string& operatorKey, int coins) const;

private:
    static std::vector<std::string> Command(const std::filesystem::path& dataFolder, const Options& options);

    ChildProcess _process;
    std::string _url;
};

}  // namespace Testing
