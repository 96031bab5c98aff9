#pragma once

#include "core/logging/sinks/trace_handler.h"

namespace Tvn {

class IExtendedLogger;
class LogTagUtility;

/// Writes to the engine console, and hands each message on to the project's extended logger.
class ConsoleTraceHandler final : public ITraceHandler {
public:
    /// `logger` may be null. A desktop build shows exceptions as such; a phone build as errors with their whole text.
    ConsoleTraceHandler(const LogTagUtility& tags, IExtendedLogger* logger, bool isDesktop);

    /// While it writes, so that the logger does not capture its own lines again as the engine's.
    static bool IsWriting();
    /// Without a label or a sink: for the logger while it has none.
    static void WriteDirect(LogType type, std::string_view text);

    void Init() override {}
    /// Drops the engine's own messages, which the logger captured from this very console.
    void Trace(int tag, LogType type, std::string_view message) override;
    void Trace(int tag, LogType type, const Engine::SceneObject* context, std::string_view message) override;
    void TraceException(const std::exception& exception, bool important) override;

    std::string ToString() const override { return "Console"; }

private:
    const LogTagUtility& _tags;
    IExtendedLogger* _logger;
    bool _isDesktop;
};

}  // namespace Tvn
