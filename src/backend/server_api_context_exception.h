#pragma once

#include <stdexcept>
#include <string>

namespace Game {

/// A backend answer that came in a game state that no longer wants it. Callers take it as a cancel, not an error.
class ServerApiContextException : public std::runtime_error {
public:
    ServerApiContextException() : std::runtime_error("ServerApi context exception") {}
    explicit ServerApiContextException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Game
