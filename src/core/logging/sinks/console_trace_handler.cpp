/*
 * Formats messages and exceptions for the engine console and passes them to the extended logger,
 * if there is one. Every console write goes through WriteToConsole, which raises a flag for its
 * duration. The logger's console listener asks for that flag through IsWriting and skips those
 * lines.
 */
#include "core/logging/sinks/console_trace_handler.h"

#include "core/logging/console_level.h"
#include "core/logging/log_tag_utility.h"
#include "core/logging/sinks/extended_logger.h"
#include "core/utils/wrapper_exception.h"
#include "engine/base/console.h"
#include "engine/scene/scene_object.h"

namespace Tvn {

namespace {

bool isConsoleSinkWriting = false;

void WriteToConsole(Engine::ConsoleLevel level, const std::string& text) {
    isConsoleSinkWriting = true;
    try {
        Engine::Console::Write(level, text);
    } catch (...) {
        // The flag has to fall on failure too; left up, it would make the logger ignore the
        // engine's messages from then on.
        isConsoleSinkWriting = false;
        throw;
    }
    isConsoleSinkWriting = false;
}

}  // namespace

ConsoleTraceHandler::ConsoleTraceHandler(const LogTagUtility& tags, IExtendedLogger* logger, bool isDesktop)
    : _tags(tags), _logger(logger), _isDesktop(isDesktop) {}

bool ConsoleTraceHandler::IsWriting() {
    return isConsoleSinkWriting;
}

void ConsoleTraceHandler::WriteDirect(LogType type, std::string_view text) {
    WriteToConsole(ToConsoleLevel(type), std::string(text));
}

void ConsoleTraceHandler::Trace(int tag, LogType type, std::string_view message) {
    Trace(tag, type, nullptr, message);
}

void ConsoleTraceHandler::Trace(int tag, LogType type, const Engine::SceneObject* context, std::string_view message) {
    // Returns before the extended logger as well, so captured engine messages reach neither
    // output.
    if (tag == LogTag::System) {
        return;
    }
    std::string text = "[Trace] " + _tags.GetName(tag) + ": ";
    text += message;
    if (context != nullptr) {
        text += " (" + context->GetPath() + ")";
    }
    WriteToConsole(ToConsoleLevel(type), text);
    if (_logger != nullptr) {
        // Gets the bare message, without the tag label or the context's path.
        _logger->TraceMessage(type, message);
    }
}

void ConsoleTraceHandler::TraceException(const std::exception& exception, bool important) {
    const auto* traced = dynamic_cast<const WrapperException*>(&exception);
    // One without a trace of its own gets the trace of this call, so that a report shows where it surfaced.
    const std::optional<WrapperException> wrapped =
        traced && !traced->StackTrace().empty() ? std::nullopt : std::optional(WrapperException::Wrap(exception));
    // The dereference holds because an empty `wrapped` means that the cast succeeded and the
    // exception has a trace.
    const WrapperException& shown = wrapped ? *wrapped : *traced;
    // The desktop text is built without a trace, while the extended logger below receives the
    // exception with its trace on either platform.
    const std::string text = WrapperException::FullText(exception, _isDesktop ? std::string() : shown.StackTrace());
    WriteToConsole(_isDesktop ? Engine::ConsoleLevel::Exception : Engine::ConsoleLevel::Error, text);
    if (_logger != nullptr) {
        _logger->TraceException(shown, important);
    }
}

}  // namespace Tvn
