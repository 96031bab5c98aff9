#pragma once

#include <string>

#include "engine/data/json.h"

namespace Testing {

/// A player's calls to a server, as a client that trusts nothing would make them.
class ServerClient {
public:
    explicit ServerClient(std::string url) : _url(std::move(url)) {}

    /// The whole reply; empty when none came. A proxy answers a server that has gone away with a page of its own.
    Engine::Json Post(const std::string& operation, const std::string& session, const std::string& body) const;
    /// A session of the player whose anonymous id is 32 of this character, made at the first log-in.
    std::string LogIn(char player) const;

private:
    std::string _url;
};

}  // namespace Testing
