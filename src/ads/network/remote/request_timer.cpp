/*
 * Keeps named durations in seconds, measured on the steady clock so that changes of the system
 * time do not distort them.
 */
#include "ads/network/remote/request_timer.h"

#include "ads/common/ad_common_settings.h"

namespace Torvane {

RequestTimer::Stopwatch RequestTimer::StartNew() {
    return std::chrono::steady_clock::now();
}

void RequestTimer::Record(const std::string& name, Stopwatch stopwatch) {
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - stopwatch;
    // Hands over fractional seconds, 1.5 for 1500 ms; the other overload checks the name, logs and
    // stores.
    Record(name, elapsed.count());
}

void RequestTimer::Record(const std::string& name, float seconds) {
    if (name.empty()) {
        _commonSettings->Log(LogType::Error, "Torvane.RequestTimer.Record: requestName is null or empty");
        return;
    }
    _commonSettings->LogFormat(LogType::Log, "Torvane.RequestTimer.Record: requestName = '{0}', duration = {1}",
                               {name, seconds});
    _timers[name] = seconds;
}

float RequestTimer::Get(const std::string& name) const {
    const auto found = _timers.find(name);
    // A recorded duration of 0 looks the same as a missing one; Collect tells them apart.
    return found == _timers.end() ? 0 : found->second;
}

}  // namespace Torvane
