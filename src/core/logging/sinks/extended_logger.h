#pragma once

#include <exception>
#include <string_view>

#include "core/logging/log_tag.h"

namespace Tvn {

/// Hears what the console sink writes, without its label: the project's further loggers.
class IExtendedLogger {
public:
    virtual ~IExtendedLogger() = default;

    virtual void TraceMessage(LogType type, std::string_view message) = 0;
    virtual void TraceException(const std::exception& exception, bool important) = 0;
};

}  // namespace Tvn
