#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/logging/log_tag.h"
#include "engine/data/format.h"

namespace Torvane {

/// The ad packages log with the host's own severities, so that a message keeps its level on the way to the host's log.
using LogType = Tvn::LogType;

/// Mutes (true) or restores (false) the host's background sound while an ad video plays.
using BackgroundMuteCallback = std::function<void(bool isMuted)>;
/// 0 not reachable, 1 through the carrier's data network, 2 through a local network. Any value but 0 is reachable.
using InternetReachabilityCallback = std::function<int()>;
using LogCallback = std::function<void(LogType logType, const std::string& message)>;
/// The message is a pattern with "{0}"-style places for the arguments.
using LogFormatCallback =
    std::function<void(LogType logType, const std::string& format, std::span<const Engine::FormatArgument> args)>;
using LogExceptionCallback = std::function<void(const std::exception& exception)>;
/// Asked at each log line: true turns every level but errors into warnings.
using ElevatedLogLevelTest = std::function<bool()>;

/// The host's callbacks, which the maker's ad packages use in place of a logger and a sound system of their own.
/// Read-only once made; all of it runs on the main thread.
///
///     settings.Log(LogType::Log, "Torvane.AdWindow.Init: started");
///     settings.LogFormat(LogType::Error, "Torvane.AdWindowManager.LoadWindowFromResources: validation failed at
///     '{0}'",
///                        {path});
class AdCommonSettings {
public:
    /// What an absent callback becomes.
    struct Defaults {
        static void Log(LogType logType, const std::string& message);
        static void LogFormat(LogType logType, const std::string& format, std::span<const Engine::FormatArgument> args);
        static void LogException(const std::exception& exception);
    };

    explicit AdCommonSettings(BackgroundMuteCallback backgroundMuteCallback, LogCallback logCallback = {},
                              LogFormatCallback logFormatCallback = {}, LogExceptionCallback logExceptionCallback = {},
                              ElevatedLogLevelTest isElevatedLogLevelEnabled = {});

    /// May be empty; callers skip it then.
    const Torvane::BackgroundMuteCallback& BackgroundMuteCallback() const { return _backgroundMuteCallback; }
    const Torvane::LogCallback& LogCallback() const { return _logCallback; }
    const Torvane::LogFormatCallback& LogFormatCallback() const { return _logFormatCallback; }
    const Torvane::LogExceptionCallback& LogExceptionCallback() const { return _logExceptionCallback; }
    const Torvane::InternetReachabilityCallback& InternetReachabilityCallback() const {
        return _internetReachabilityCallback;
    }

    /// Shorthands for the callbacks above.
    void Log(LogType logType, const std::string& message) const;
    void LogFormat(LogType logType, const std::string& format,
                   std::initializer_list<Engine::FormatArgument> args) const;
    void LogException(const std::exception& exception) const;
    /// Calls the background-mute callback when there is one.
    void MuteBackground(bool isMuted) const;
    bool IsInternetReachable() const;

    static Torvane::LogCallback WrapWithElevatedCheck(Torvane::LogCallback callback,
                                                      ElevatedLogLevelTest isElevatedLogLevelEnabled);
    static Torvane::LogFormatCallback WrapFormatWithElevatedCheck(Torvane::LogFormatCallback callback,
                                                                  ElevatedLogLevelTest isElevatedLogLevelEnabled);

private:
    Torvane::BackgroundMuteCallback _backgroundMuteCallback;
    Torvane::LogCallback _logCallback;
    Torvane::LogFormatCallback _logFormatCallback;
    Torvane::LogExceptionCallback _logExceptionCallback;
    Torvane::InternetReachabilityCallback _internetReachabilityCallback;
};

/// How the full-screen ad window is loaded and kept. Read-only once made.
class AdWindowSettings {
public:
    struct Defaults {
        static constexpr const char* AdWindowTemplatePath = "TorvaneAdCommon/AdWindow";
        static constexpr bool PreloadWindows = true;
        static constexpr bool CacheWindows = true;
        static constexpr float VideoPrepareTimeOut = 5.0f;
    };

    /// A given value replaces its default; an absent one keeps it.
    explicit AdWindowSettings(std::optional<std::string> adWindowTemplatePath = {},
                              std::optional<bool> preloadWindows = {}, std::optional<bool> cacheWindows = {},
                              std::optional<float> videoPrepareTimeOut = {});

    /// The window template among the build's resources.
    const std::string& AdWindowTemplatePath() const { return _adWindowTemplatePath; }
    /// Loads the window when the window manager is made.
    bool PreloadWindows() const { return _preloadWindows; }
    /// Keeps the window after a show instead of destroying it.
    bool CacheWindows() const { return _cacheWindows; }
    /// Seconds that a video may take to show progress.
    float VideoPrepareTimeOut() const { return _videoPrepareTimeOut; }

private:
    std::string _adWindowTemplatePath;
    bool _preloadWindows;
    bool _cacheWindows;
    float _videoPrepareTimeOut;
};

}  // namespace Torvane
