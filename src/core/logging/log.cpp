#include "core/logging/log.h"

#include "engine/base/console.h"

namespace Tvn {

// TODO: Filter and write through LogUtility and its sinks.
void Log::Trace(int /*tag*/, LogType type, std::string_view message) {
    const bool isError = type == LogType::Error || type == LogType::Assert;
    Console::Write(isError                    ? ConsoleLevel::Error
                   : type == LogType::Warning ? ConsoleLevel::Warning
                                              : ConsoleLevel::Info,
                   message);
}

const std::exception& Log::TraceException(const std::exception& exception, bool /*important*/) {
    Console::Exception(exception);
    return exception;
}

bool Log::IsTraceRequired(LogType /*type*/, int /*tag*/) {
    return true;
}

}  // namespace Tvn
