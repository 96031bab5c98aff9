/*
 * Makes the callbacks that pass messages and exceptions on to `Log`, choosing the trace function
 * by the message's type. The two tagged makers return a new callback on each call, which keeps its
 * own copy of the tag. The exception callback takes no tag, so one static instance serves every
 * caller.
 */
#include "core/context/log_initializer.h"

#include "core/logging/log.h"

namespace Game {

Tvn::Init::LogCallback LogInitializer::LogCallback(int tag) {
    return [tag](LogType type, std::string_view message) {
        switch (type) {
            case LogType::Error:
                Log::TraceError(tag, message);
                break;
            case LogType::Warning:
                Log::TraceWarning(tag, message);
                break;
            case LogType::Log:
                Log::Trace(tag, message);
                break;
            case LogType::Assert:
            case LogType::Exception:
                break;
        }
    };
}

Tvn::Init::LogFormatCallback LogInitializer::LogFormatCallback(int tag) {
    return [tag](LogType type, std::string_view format, std::span<const FormatArgument> arguments) {
        switch (type) {
            case LogType::Error:
                Log::TraceError(tag, FormatList(format, arguments));
                break;
            case LogType::Warning:
                Log::TraceWarning(tag, FormatList(format, arguments));
                break;
            case LogType::Log:
                // Plain messages are asked about before formatting, which spares the cost of
                // `FormatList` when the tag's trace is not required; errors and warnings are
                // formatted unconditionally.
                if (Log::IsTraceRequired(tag)) {
                    Log::Trace(tag, FormatList(format, arguments));
                }
                break;
            case LogType::Assert:
            case LogType::Exception:
                break;
        }
    };
}

const Tvn::Init::LogExceptionCallback& LogInitializer::LogExceptionCallback() {
    static const Tvn::Init::LogExceptionCallback callback = [](const std::exception& exception) {
        Log::TraceException(exception, true);
    };
    return callback;
}

}  // namespace Game
