#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/logging/log_tag.h"

namespace Engine {
class SceneObject;
}

namespace Tvn {

/// Where the messages that the logger lets through are written.
class ITraceHandler {
public:
    virtual ~ITraceHandler() = default;

    /// Called once, after the sink has become the logger's.
    virtual void Init() = 0;
    virtual void Trace(int tag, LogType type, std::string_view message) = 0;
    /// `context` is the object that the message concerns.
    virtual void Trace(int tag, LogType type, const Engine::SceneObject* context, std::string_view message) = 0;
    virtual void TraceException(const std::exception& exception, bool important) = 0;

    virtual std::string ToString() const = 0;
};

}  // namespace Tvn
