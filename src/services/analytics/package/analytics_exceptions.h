#pragma once

#include <stdexcept>

namespace Tvn {

/// The event files reached their hard limit, and the oldest are removed.
class QueueOverflowException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The receiver refused an event as invalid too often.
class EventValidationFailedException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The receiver failed, or answered what nobody understood, too often for an event.
class ServerErrorException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The receiver could not be reached too often for an event.
class ConnectionErrorException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tvn
