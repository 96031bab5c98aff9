#include "content/network/ntp_time.h"

#include <charconv>

#include "engine/data/json.h"
#include "engine/runtime/time.h"

namespace Game {

namespace {

std::optional<uint64_t> ParseMilliseconds(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<ClockReading> NtpTime::ReadServiceTime(std::string_view reply) {
    const std::optional<Json> json = Json::TryParse(reply);
    if (!json) {
        return std::nullopt;
    }
    const Json& time = (*json)["data"]["response"]["data"];
    if (!time.IsString()) {
        return std::nullopt;
    }
    const std::optional<uint64_t> milliseconds = ParseMilliseconds(time.AsString());
    if (!milliseconds) {
        return std::nullopt;
    }
    return ClockReading{.IsTrusted = true,
                        .Seconds = static_cast<double>(*milliseconds) / 1000 + SecondsFrom1990To1970};
}

double NtpTime::LocalTime() {
    return static_cast<double>(Engine::Time::UnixMilliseconds()) / 1000 + SecondsFrom1990To1970;
}

}  // namespace Game
