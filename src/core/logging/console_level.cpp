/*
 * Translates between the logger's severities and the engine console's levels, one switch for each
 * direction. The way back is not exact: Assert becomes Error and returns as Error.
 */
#include "core/logging/console_level.h"

namespace Tvn {

Engine::ConsoleLevel ToConsoleLevel(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
            return Engine::ConsoleLevel::Error;
        case LogType::Warning:
            return Engine::ConsoleLevel::Warning;
        case LogType::Exception:
            return Engine::ConsoleLevel::Exception;
        case LogType::Log:
            // Leaves the switch for the shared return below, which also covers a value outside the
            // enumerators.
            break;
    }
    return Engine::ConsoleLevel::Info;
}

LogType ToLogType(Engine::ConsoleLevel level) {
    switch (level) {
        case Engine::ConsoleLevel::Warning:
            return LogType::Warning;
        case Engine::ConsoleLevel::Error:
            return LogType::Error;
        case Engine::ConsoleLevel::Exception:
            return LogType::Exception;
        case Engine::ConsoleLevel::Info:
            break;
    }
    return LogType::Log;
}

}  // namespace Tvn
