#pragma once

#include "core/logging/log_tag.h"
#include "engine/base/console.h"

namespace Tvn {

/// The engine console's level for a message's severity. The console has no level for asserts, which count as errors.
Engine::ConsoleLevel ToConsoleLevel(LogType type);
/// The severity of an engine message.
LogType ToLogType(Engine::ConsoleLevel level);

}  // namespace Tvn
