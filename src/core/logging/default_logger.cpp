/*
 * Forwards the interface's calls to the static `Log` functions, turning a format and its argument
 * list into one finished message on the way.
 */
#include "core/logging/default_logger.h"

#include "core/logging/log.h"

namespace Tvn {

void DefaultLogger::Trace(int tag, std::string_view message) {
    Log::Trace(tag, message);
}

void DefaultLogger::TraceWarning(int tag, std::string_view message) {
    Log::TraceWarning(tag, message);
}

void DefaultLogger::TraceError(int tag, std::string_view message) {
    Log::TraceError(tag, message);
}

void DefaultLogger::TraceFormat(int tag, std::string_view format, std::span<const Engine::FormatArgument> arguments) {
    // Asked before formatting to spare the work for a trace that would be dropped. Warnings and
    // errors below have no such test, since `Log` writes them regardless of tag.
    if (Log::IsTraceRequired(tag)) {
        Log::Trace(tag, Engine::FormatList(format, arguments));
    }
}

void DefaultLogger::TraceWarningFormat(int tag, std::string_view format,
                                       std::span<const Engine::FormatArgument> arguments) {
    Log::TraceWarning(tag, Engine::FormatList(format, arguments));
}

void DefaultLogger::TraceErrorFormat(int tag, std::string_view format,
                                     std::span<const Engine::FormatArgument> arguments) {
    Log::TraceError(tag, Engine::FormatList(format, arguments));
}

}  // namespace Tvn
