#pragma once

#include <stdexcept>
#include <string>

namespace Game {

/// A backend call that the backend, or the way to it, turned down. Callers test `Code` against the reason codes.
class BrainCloudFailureException : public std::runtime_error {
public:
    BrainCloudFailureException(int code, std::string error, int status);

    int Code;
    /// The reply's error, as JSON text.
    std::string Error;
    /// The HTTP status; 0 when no answer came.
    int Status;
};

}  // namespace Game
