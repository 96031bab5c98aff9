/*
 * Passes lines and exceptions on to the host's sinks, and drops them when no sink that can take
 * them is set.
 */
#include "services/analytics/package/analytics_log.h"

#include "engine/data/format.h"

namespace Tvn {

AnalyticsLog::AnalyticsLog(AnalyticsLogCallback log, AnalyticsLogFormatCallback logFormat,
                           AnalyticsLogExceptionCallback logException)
    : _log(std::move(log)), _logFormat(std::move(logFormat)), _logException(std::move(logException)) {}

void AnalyticsLog::Write(AnalyticsLogType type, std::string_view message) const {
    // Calling an empty `std::function` would throw.
    if (_log) {
        _log(type, message);
    }
}

void AnalyticsLog::WriteFormat(AnalyticsLogType type, std::string_view format,
                               std::span<const std::string> arguments) const {
    if (_logFormat) {
        _logFormat(type, format, arguments);
        return;
    }
    // Without a format sink the pattern is filled in here: "{0} events" with "3" goes out as "3
    // events".
    Write(type, Engine::FormatList(format, arguments));
}

void AnalyticsLog::Exception(const std::exception& exception) const {
    if (_logException) {
        _logException(exception);
    }
}

}  // namespace Tvn
