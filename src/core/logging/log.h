#pragma once

#include <exception>
#include <string_view>

#include "core/logging/game_log_tag.h"
#include "core/logging/log_tag.h"
#include "core/prelude.h"
#include "engine/data/format.h"

namespace Tvn {

class ITraceHandler;

/// The logging front end. A plain trace, and one of type `Exception`, passes only when its tag and its type are
/// active; errors, assertions and warnings always do, and so do exceptions given to `TraceException`.
///
///     Log::TraceFormat(GameLogTag::Save, "Save loaded with progress: {0}", level);
///     Log::TraceErrorIfNull(GameLogTag::UI, "_closeButton", _closeButton);
///
/// A `context` is the object that the message concerns.
class Log {
public:
    static void Trace(int tag, std::string_view message) { Trace(tag, LogType::Log, nullptr, message); }
    static void Trace(int tag, LogType type, std::string_view message) { Trace(tag, type, nullptr, message); }
    static void Trace(int tag, LogType type, const SceneObject* context, std::string_view message);

    static void TraceWarning(int tag, std::string_view message) { Write(tag, LogType::Warning, nullptr, message); }
    static void TraceWarning(int tag, const SceneObject* context, std::string_view message) {
        Write(tag, LogType::Warning, context, message);
    }
    static void TraceError(int tag, std::string_view message) { Write(tag, LogType::Error, nullptr, message); }
    static void TraceError(int tag, const SceneObject* context, std::string_view message) {
        Write(tag, LogType::Error, context, message);
    }

    /// A message that does not pass is not formatted.
    template <class... Arguments>
    static void TraceFormat(int tag, LogType type, const SceneObject* context, std::string_view format,
                            const Arguments&... arguments) {
        if (IsTraceRequired(type, tag)) {
            Write(tag, type, context, Format(format, arguments...));
        }
    }

    template <class... Arguments>
    static void TraceFormat(int tag, LogType type, std::string_view format, const Arguments&... arguments) {
        TraceFormat(tag, type, nullptr, format, arguments...);
    }

    template <class... Arguments>
    static void TraceFormat(int tag, const SceneObject* context, std::string_view format,
                            const Arguments&... arguments) {
        TraceFormat(tag, LogType::Log, context, format, arguments...);
    }

    template <class... Arguments>
    static void TraceFormat(int tag, std::string_view format, const Arguments&... arguments) {
        TraceFormat(tag, LogType::Log, nullptr, format, arguments...);
    }

    template <class... Arguments>
    static void TraceWarningFormat(int tag, std::string_view format, const Arguments&... arguments) {
        Write(tag, LogType::Warning, nullptr, Format(format, arguments...));
    }

    template <class... Arguments>
    static void TraceWarningFormat(int tag, const SceneObject* context, std::string_view format,
                                   const Arguments&... arguments) {
        Write(tag, LogType::Warning, context, Format(format, arguments...));
    }

    template <class... Arguments>
    static void TraceErrorFormat(int tag, std::string_view format, const Arguments&... arguments) {
        Write(tag, LogType::Error, nullptr, Format(format, arguments...));
    }

    template <class... Arguments>
    static void TraceErrorFormat(int tag, const SceneObject* context, std::string_view format,
                                 const Arguments&... arguments) {
        Write(tag, LogType::Error, context, Format(format, arguments...));
    }

    /// Answers the exception, so that a caller can log and rethrow in one step.
    static const std::exception& TraceException(const std::exception& exception, bool important = true);
    /// A null exception is ignored and answered.
    static std::exception_ptr TraceException(std::exception_ptr exception, bool important = true);
    static void TracePromiseException(const std::exception& exception) { TraceException(exception, true); }

    /// "Missing <name>" when the object is null or destroyed.
    template <class T>
    static void TraceErrorIfNull(int tag, std::string_view objectName, const T* object) {
        TraceErrorIfNull(tag, nullptr, objectName, object);
    }

    template <class T>
    static void TraceErrorIfNull(int tag, const SceneObject* context, std::string_view objectName, const T* object) {
        if (IsObjectNull(object)) {
            Write(tag, LogType::Error, context, Format("Missing {0}", objectName));
        }
    }

    /// "Collection <name> is null" or "... is empty".
    template <class Collection>
    static void TraceErrorIfNullOrEmpty(int tag, const SceneObject* context, std::string_view collectionName,
                                        const Collection* collection) {
        if (collection == nullptr || collection->empty()) {
            Write(tag, LogType::Error, context,
                  Format("Collection {0} is {1}", collectionName, collection == nullptr ? "null" : "empty"));
        }
    }

    /// `TraceErrorIfNull` for each object, named by its position: "0", "1", ...
    template <class... Objects>
    static void TraceErrorsIfNull(int tag, const SceneObject* context, const Objects*... objects) {
        int index = 0;
        (TraceErrorIfNull(tag, context, std::to_string(index++), objects), ...);
    }

    /// As `TraceErrorsIfNull`, with collections also checked for emptiness.
    template <class... Objects>
    static void TraceErrorsIfNullOrEmpty(int tag, const SceneObject* context, const Objects*... objects) {
        int index = 0;
        (TraceErrorIfNullOrMissing(tag, context, std::to_string(index++), objects), ...);
    }

    /// "Switch has no case for '<raw>', used default instead."
    static void TraceDefaultSwitch(LogType type, int tag, std::string_view rawCase, const SceneObject* context);
    static void TraceWarningDefaultSwitch(int tag, std::string_view rawCase, const SceneObject* context = nullptr) {
        TraceDefaultSwitch(LogType::Warning, tag, rawCase, context);
    }

    static bool IsTraceRequired(int tag) { return IsTraceRequired(LogType::Log, tag); }
    static bool IsTraceRequired(LogType type, int tag);
    static bool IsMandatoryType(LogType type);
    static bool IsObjectNull(const void* object) { return object == nullptr; }
    /// Also true for one that has been destroyed.
    static bool IsObjectNull(const Owner* object);

    /// The current sink; null before the logger is set up.
    static ITraceHandler* Handler();

private:
    /// Without the filter.
    static void Write(int tag, LogType type, const SceneObject* context, std::string_view message);

    template <class T>
    static void TraceErrorIfNullOrMissing(int tag, const SceneObject* context, const std::string& name,
                                          const T* object) {
        if constexpr (requires { object->empty(); }) {
            TraceErrorIfNullOrEmpty(tag, context, name, object);
        } else {
            TraceErrorIfNull(tag, context, name, object);
        }
    }
};

}  // namespace Tvn

namespace Game {
using Tvn::Log;
using Tvn::LogTag;
using Tvn::LogType;
}  // namespace Game
