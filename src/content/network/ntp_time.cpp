/*
 * Turns the reply of the backend's time script into seconds since 1900, and falls back to the
 * device's clock when that fails. The reply passes through JSON, then a typed record, then a
 * strict number parse, and a failure at any of these steps gives an empty result.
 */
#include "content/network/ntp_time.h"

#include <charconv>

#include "backend/adapters/script_response.h"
#include "backend/backend_manager.h"
#include "engine/data/json.h"
#include "engine/runtime/time.h"

namespace Game {

namespace {

// Takes the whole text or nothing: "12a" stops early, "-5" is no unsigned number, and a value
// beyond 64 bits is out of range.
std::optional<uint64_t> ParseMilliseconds(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Promise<ClockReading> NtpTime::GetNtpTime(BackendManager& backend) {
    return backend.GetNtpTime()
        .Then(&backend,
              [](const std::string& reply) {
                  // A reply that arrived but can't be read ends here; a request that failed ends
                  // in the `Catch` below.
                  return ReadServiceTime(reply).value_or(ClockReading{.IsTrusted = false, .Seconds = LocalTime()});
              })
        .Catch(&backend, [] { return ClockReading{.IsTrusted = false, .Seconds = LocalTime()}; });
}

void ServiceTimeData::Describe(Fields& fields) {
    fields("data", data);
}

std::optional<ClockReading> NtpTime::ReadServiceTime(std::string_view reply) {
    const std::optional<Json> json = Json::TryParse(reply);
    if (!json) {
        return std::nullopt;
    }
    ScriptResponse<ServiceTimeDataResponse> response;
    try {
        ReadJson(response, *json, Strictness::Typed);
    } catch (const FieldError&) {
        return std::nullopt;
    }
    const std::optional<uint64_t> milliseconds = ParseMilliseconds(response.data.response.data);
    if (!milliseconds) {
        return std::nullopt;
    }
    // A reply of "1000" gives 1 + 2208988800 = 2208988801 seconds.
    return ClockReading{.IsTrusted = true,
                        .Seconds = static_cast<double>(*milliseconds) / 1000 + SecondsFrom1990To1970};
}

double NtpTime::LocalTime() {
    return static_cast<double>(Engine::Time::UnixMilliseconds()) / 1000 + SecondsFrom1990To1970;
}

}  // namespace Game
