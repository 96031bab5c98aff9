#pragma once

#include "core/logging/log_callbacks.h"

namespace Game {

/// Binds the log callbacks of the core library's packages to the game's logger, under a tag.
class LogInitializer {
public:
    /// Errors, warnings and plain messages; assertions and exceptions are dropped.
    static Tvn::Init::LogCallback LogCallback(int tag);
    static Tvn::Init::LogFormatCallback LogFormatCallback(int tag);
    /// One callback for everyone: an important exception.
    static const Tvn::Init::LogExceptionCallback& LogExceptionCallback();
};

}  // namespace Game
