#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Tvn {

/// The kinds of log line that the package writes, numbered as the host's logger numbers them.
enum class AnalyticsLogType { Error = 0, Warning = 2, Log = 3 };

using AnalyticsLogCallback = std::function<void(AnalyticsLogType type, std::string_view message)>;
/// "{0}"-style pattern and its arguments, for a host that formats its own lines.
using AnalyticsLogFormatCallback =
    std::function<void(AnalyticsLogType type, std::string_view format, std::span<const std::string> arguments)>;
using AnalyticsLogExceptionCallback = std::function<void(const std::exception& exception)>;

/// How the package's classes write their lines: through the format sink when the host gives one, else through the
/// plain sink. Every line starts with the class and method name and a colon.
class AnalyticsLog {
public:
    AnalyticsLog(AnalyticsLogCallback log, AnalyticsLogFormatCallback logFormat,
                 AnalyticsLogExceptionCallback logException);

    void Write(AnalyticsLogType type, std::string_view message) const;
    void WriteFormat(AnalyticsLogType type, std::string_view format, std::span<const std::string> arguments) const;
    void Exception(const std::exception& exception) const;

    /// Runs `action`, and hands anything that it throws to the exception sink.
    template <class Action>
    void Guard(const Action& action) const {
        try {
            action();
        } catch (const std::exception& exception) {
            Exception(exception);
        }
    }

private:
    AnalyticsLogCallback _log;
    AnalyticsLogFormatCallback _logFormat;
    AnalyticsLogExceptionCallback _logException;
};

}  // namespace Tvn
