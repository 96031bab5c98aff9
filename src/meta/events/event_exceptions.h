#pragma once

#include <stdexcept>
#include <string>

namespace Game {

/// A configuration file or one of its events cannot be read.
class EventParseException : public std::runtime_error {
public:
    explicit EventParseException(const std::string& message) : std::runtime_error(message) {}
};

/// A stock event record of a kind that no configuration makes.
class EventConfigParseException : public std::runtime_error {
public:
    EventConfigParseException() : std::runtime_error("") {}
};

/// An event of a kind that cannot be activated.
class EventActivateException : public std::runtime_error {
public:
    explicit EventActivateException(const std::string& message) : std::runtime_error(message) {}
};

/// An event of a kind that cannot be closed.
class EventCloseException : public std::runtime_error {
public:
    explicit EventCloseException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Game
