#pragma once

#include <exception>
#include <string_view>

#include "core/logging/game_log_tag.h"
#include "core/logging/log_tag.h"
#include "core/prelude.h"
#include "engine/data/format.h"

namespace Tvn {

/// The logging front end. A plain trace passes only when its tag and its type are active; warnings and errors always
/// do.
///
///     Log::TraceFormat(GameLogTag::Save, "Save loaded with progress: {0}", level);
class Log {
public:
    static void Trace(int tag, std::string_view message) { Trace(tag, LogType::Log, message); }
    static void Trace(int tag, LogType type, std::string_view message);
    static void TraceWarning(int tag, std::string_view message) { Trace(tag, LogType::Warning, message); }
    static void TraceError(int tag, std::string_view message) { Trace(tag, LogType::Error, message); }

    /// A message that does not pass is not formatted.
    template <class... Arguments>
    static void TraceFormat(int tag, LogType type, std::string_view format, const Arguments&... arguments) {
        if (IsTraceRequired(type, tag)) {
            Trace(tag, type, Format(format, arguments...));
        }
    }

    template <class... Arguments>
    static void TraceFormat(int tag, std::string_view format, const Arguments&... arguments) {
        TraceFormat(tag, LogType::Log, format, arguments...);
    }

    template <class... Arguments>
    static void TraceWarningFormat(int tag, std::string_view format, const Arguments&... arguments) {
        TraceFormat(tag, LogType::Warning, format, arguments...);
    }

    template <class... Arguments>
    static void TraceErrorFormat(int tag, std::string_view format, const Arguments&... arguments) {
        TraceFormat(tag, LogType::Error, format, arguments...);
    }

    static const std::exception& TraceException(const std::exception& exception, bool important = true);
    static void TracePromiseException(const std::exception& exception) { TraceException(exception, true); }

    static bool IsTraceRequired(LogType type, int tag);
};

}  // namespace Tvn

namespace Game {
using Tvn::Log;
using Tvn::LogTag;
using Tvn::LogType;
}  // namespace Game
