/*
 * Filters messages by type and tag, then hands them to the current sink, or straight to the
 * console when there is none. Ordinary traces are tested by IsTraceRequired before Write, which
 * itself filters nothing; exceptions given to TraceException skip the test.
 */
#include "core/logging/log.h"

#include "core/logging/log_utility.h"
#include "core/logging/sinks/console_trace_handler.h"
#include "core/logging/sinks/trace_handler.h"
#include "engine/base/owner.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace Tvn {

namespace {

/// The rule of the default settings, for messages that come when there is no engine and so no configuration.
bool PassesWithoutSettings(LogType type) {
    // IsTraceRequired has already let errors through when it asks this, so in practice Exception
    // passes here and Log does not.
    return type == LogType::Error || type == LogType::Exception;
}

}  // namespace

void Log::Trace(int tag, LogType type, const SceneObject* context, std::string_view message) {
    if (IsTraceRequired(type, tag)) {
        Write(tag, type, context, message);
    }
}

const std::exception& Log::TraceException(const std::exception& exception, bool important) {
    if (ITraceHandler* handler = Handler()) {
        handler->TraceException(exception, important);
    } else {
        // The direct path carries only type and text; the `important` flag is lost.
        ConsoleTraceHandler::WriteDirect(LogType::Exception, exception.what());
    }
    return exception;
}

std::exception_ptr Log::TraceException(std::exception_ptr exception, bool important) {
    // std::rethrow_exception must not be given a null pointer.
    if (!exception) {
        return exception;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& thrown) {
        TraceException(thrown, important);
    } catch (...) {
        // Catches thrown values that do not derive from std::exception, such as an int, which have
        // no what() to report.
        TraceException(std::runtime_error("an exception of unknown type"), important);
    }
    return exception;
}

void Log::TraceDefaultSwitch(LogType type, int tag, std::string_view rawCase, const SceneObject* context) {
    if (IsTraceRequired(type, tag)) {
        const std::string text = "Switch has no case for '" + std::string(rawCase) + "', used default instead.";
        // A destroyed context is replaced by null, so the sink is not handed a dead object.
        Write(tag, type, IsObjectNull(context) ? nullptr : context, text);
    }
}

bool Log::IsTraceRequired(LogType type, int tag) {
    if (IsMandatoryType(type)) {
        return true;
    }
    // Must precede the use of LogUtility's settings, which are consulted only while a runtime
    // exists.
    if (!Runtime::Exists()) {
        return PassesWithoutSettings(type);
    }
    // Both must match: an active tag does not help a message whose type is inactive.
    return LogUtility::ActiveTypes().contains(type) && LogUtility::ActiveTags().contains(tag);
}

bool Log::IsMandatoryType(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Warning;
}

bool Log::IsObjectNull(const Owner* object) {
    return object == nullptr || object->IsDestroyed();
}

ITraceHandler* Log::Handler() {
    return Runtime::Exists() ? LogUtility::Handler() : nullptr;
}

void Log::Write(int tag, LogType type, const SceneObject* context, std::string_view message) {
    if (ITraceHandler* handler = Handler()) {
        handler->Trace(tag, type, context, message);
    } else {
        ConsoleTraceHandler::WriteDirect(type, message);
    }
}

}  // namespace Tvn
