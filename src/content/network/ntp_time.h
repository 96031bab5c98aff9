#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class BackendManager;

/// The time record in the reply of the server's time script.
struct ServiceTimeData {
    std::string data;  ///< Milliseconds since 1970-01-01 UTC, in decimal.

    void Describe(Fields& fields);
};

template <class T>
struct ScriptResponseData;
using ServiceTimeDataResponse = ScriptResponseData<ServiceTimeData>;

struct ClockReading {
    bool IsTrusted = false;  ///< It came from the server.
    double Seconds = 0;      ///< Since 1900-01-01 UTC.
};

/// Reads the time of day, from the server or the device.
class NtpTime {
public:
    /// From 1900 to 1970, whatever the name says.
    static constexpr double SecondsFrom1990To1970 = 2208988800;

    /// Always resolves: any failure gives the device's time, untrusted.
    static Promise<ClockReading> GetNtpTime(BackendManager& backend);
    /// The server's time in the reply of its time script; nothing when the reply holds no such time.
    static std::optional<ClockReading> ReadServiceTime(std::string_view reply);
    static double LocalTime();
};

}  // namespace Game
