#pragma once

#include <string>
#include <utility>

#include "engine/data/json.h"

namespace Testing {

/// A player's calls to a server, as a client that trusts nothing would make them.
class ServerClient {
public:
    explicit ServerClient(std::string url) : _url(std::move(url)) {}

    /// The whole reply; empty when none came. A proxy answers a server that has gone away with a page of its own.
    Engine::Json Post(const std::string& operation, const std::string& session, const std::string& body) const;
    /// A plain GET of a path below the server's root: the status and the body; status 0 when no answer came.
    std::pair<int, std::string> Get(const std::string& path) const;
    /// A form POST of a path below the server's root, as older builds made them: the status and the body.
    std::pair<int, std::string> PostForm(const std::string& path, const std::string& form) const;
    /// A session of the player whose anonymous id is 32 of this character, made at the first log-in.
    std::string LogIn(char player) const;

private:
    std::string _url;
};

}  // namespace Testing
