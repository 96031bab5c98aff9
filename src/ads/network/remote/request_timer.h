#pragma once

#include <chrono>
#include <map>
#include <string>

namespace Torvane {

class AdCommonSettings;

/// The named durations of one show or preload request, shared by everything that serves it.
///
///     auto stopwatch = RequestTimer::StartNew();
///     ...
///     timer.Record("exchange_request_time", stopwatch);
class RequestTimer {
public:
    using Stopwatch = std::chrono::steady_clock::time_point;

    explicit RequestTimer(const AdCommonSettings& commonSettings) : _commonSettings(&commonSettings) {}

    static Stopwatch StartNew();
    /// Records the seconds since the stopwatch started.
    void Record(const std::string& name, Stopwatch stopwatch);
    /// Replaces an earlier value of the same name. An empty name is logged and recorded nowhere.
    void Record(const std::string& name, float seconds);
    /// 0 for a name not recorded.
    float Get(const std::string& name) const;
    std::map<std::string, float> Collect() const { return _timers; }

private:
    const AdCommonSettings* _commonSettings;
    std::map<std::string, float> _timers;
};

}  // namespace Torvane
