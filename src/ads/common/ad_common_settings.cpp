/*
 * Passes the ad code's logging, background muting and reachability checks on to callbacks that are
 * chosen once, in the constructor. A log callback that is not given is replaced by one that writes
 * to the engine's console, so the log methods call theirs without a check, while the mute callback
 * may stay empty and is tested at each call. If a test for the elevated level is given, messages
 * and formatted messages pass through a wrapper that may change their type first.
 */
#include "ads/common/ad_common_settings.h"

#include <utility>
#include <vector>

#include "ads/common/network_reachability_detector.h"
#include "core/logging/console_level.h"
#include "engine/base/console.h"

namespace Torvane {

namespace {

// Errors are checked first, so they are never lowered to warnings and do not run the test. Any
// other type becomes Warning while the test answers true.
LogType Elevated(LogType logType, const ElevatedLogLevelTest& isElevatedLogLevelEnabled) {
    if (logType == LogType::Error || !isElevatedLogLevelEnabled()) {
        return logType;
    }
    return LogType::Warning;
}

}  // namespace

void AdCommonSettings::Defaults::Log(LogType logType, const std::string& message) {
    Engine::Console::Write(Tvn::ToConsoleLevel(logType), message);
}

void AdCommonSettings::Defaults::LogFormat(LogType logType, const std::string& format,
                                           std::span<const Engine::FormatArgument> args) {
    Engine::Console::Write(Tvn::ToConsoleLevel(logType), Engine::FormatList(format, args));
}

void AdCommonSettings::Defaults::LogException(const std::exception& exception) {
    Engine::Console::Exception(exception);
}

// The test is copied into both wrappers; moving it into the first could leave the second with an
// empty one, and formatted messages would then go out unelevated. Exceptions carry no log type and
// are not wrapped.
AdCommonSettings::AdCommonSettings(Torvane::BackgroundMuteCallback backgroundMuteCallback,
                                   Torvane::LogCallback logCallback, Torvane::LogFormatCallback logFormatCallback,
                                   Torvane::LogExceptionCallback logExceptionCallback,
                                   ElevatedLogLevelTest isElevatedLogLevelEnabled)
    : _backgroundMuteCallback(std::move(backgroundMuteCallback)),
      _logCallback(
          WrapWithElevatedCheck(logCallback ? std::move(logCallback) : &Defaults::Log, isElevatedLogLevelEnabled)),
      _logFormatCallback(WrapFormatWithElevatedCheck(
          logFormatCallback ? std::move(logFormatCallback) : &Defaults::LogFormat, isElevatedLogLevelEnabled)),
      _logExceptionCallback(logExceptionCallback ? std::move(logExceptionCallback) : &Defaults::LogException),
      _internetReachabilityCallback(&NetworkReachabilityDetector::GetNetworkReachability) {}

void AdCommonSettings::Log(LogType logType, const std::string& message) const {
    _logCallback(logType, message);
}

void AdCommonSettings::LogFormat(LogType logType, const std::string& format,
                                 std::initializer_list<Engine::FormatArgument> args) const {
    // The span points into the caller's list, which lives only until this call returns, so a
    // callback that needs the arguments later has to copy them.
    _logFormatCallback(logType, format, std::span(args.begin(), args.size()));
}

void AdCommonSettings::LogException(const std::exception& exception) const {
    _logExceptionCallback(exception);
}

void AdCommonSettings::MuteBackground(bool isMuted) const {
    if (_backgroundMuteCallback) {
        _backgroundMuteCallback(isMuted);
    }
}

bool AdCommonSettings::IsInternetReachable() const {
    return _internetReachabilityCallback() != 0;
}

Torvane::LogCallback AdCommonSettings::WrapWithElevatedCheck(Torvane::LogCallback callback,
                                                             ElevatedLogLevelTest isElevatedLogLevelEnabled) {
    if (!isElevatedLogLevelEnabled) {
        return callback;
    }
    // The lambda owns both the callback and the test, and asks the test again for each message, so
    // a change in its answer takes effect at the next one.
    return [callback = std::move(callback), test = std::move(isElevatedLogLevelEnabled)](
               LogType logType, const std::string& message) { callback(Elevated(logType, test), message); };
}

Torvane::LogFormatCallback AdCommonSettings::WrapFormatWithElevatedCheck(
    Torvane::LogFormatCallback callback, ElevatedLogLevelTest isElevatedLogLevelEnabled) {
    if (!isElevatedLogLevelEnabled) {
        return callback;
    }
    return [callback = std::move(callback), test = std::move(isElevatedLogLevelEnabled)](
               LogType logType, const std::string& format, std::span<const Engine::FormatArgument> args) {
        callback(Elevated(logType, test), format, args);
    };
}

// Only an absent option takes its default: an explicit false, zero or empty path is kept as given.
AdWindowSettings::AdWindowSettings(std::optional<std::string> adWindowTemplatePath, std::optional<bool> preloadWindows,
                                   std::optional<bool> cacheWindows, std::optional<float> videoPrepareTimeOut)
    : _adWindowTemplatePath(adWindowTemplatePath.value_or(Defaults::AdWindowTemplatePath)),
      _preloadWindows(preloadWindows.value_or(Defaults::PreloadWindows)),
      _cacheWindows(cacheWindows.value_or(Defaults::CacheWindows)),
      _videoPrepareTimeOut(videoPrepareTimeOut.value_or(Defaults::VideoPrepareTimeOut)) {}

}  // namespace Torvane
