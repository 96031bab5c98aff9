#pragma once

#include <string>

#include "core/logging/log_tag.h"

namespace Engine {
class SceneObject;
}

namespace Tvn {

/// A plain message that waits in the file sink's queue.
struct LogItem {
    int Tag = 0;
    LogType Type = LogType::Log;
    std::string Message;
};

/// A message as the console sink receives it.
struct LogItemExt {
    int Tag = 0;
    LogType Type = LogType::Log;
    std::string Message;
    const Engine::SceneObject* Context = nullptr;
};

}  // namespace Tvn
