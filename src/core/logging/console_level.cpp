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
            break;
    }
    return Engine::ConsoleLevel::Info;
}

}  // namespace Tvn
