/*
 * Makes the device's lasting id and fresh secrets from one generator of hexadecimal digits.
 * Normally the digits come from the system's random source, and in a headless run from the seed
 * and a salt, so that they repeat.
 */
#include <random>

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/credentials.h"

namespace Engine {

namespace {

constexpr std::string_view DeviceIdKey = "device_id";

/// Apart from the game's source of chance, so that making an id does not change how a level plays.
std::string MakeHexDigits(size_t count, std::uint64_t salt) {
    const std::uint64_t seed = Runtime::Options().Seed;
    std::seed_seq sequence{seed, seed >> 32, salt, salt >> 32};
    std::mt19937 seeded(sequence);
    std::random_device system;
    std::string digits;
    while (digits.size() < count) {
        // Each draw adds exactly eight digits, zeros in front included, so `count` should be a
        // multiple of eight.
        digits += fmt::format("{:08x}", Runtime::Options().IsHeadless ? seeded() : system());
    }
    return digits;
}

struct SecretCounter final : Subsystem {
    std::uint64_t Count = 0;
};

}  // namespace

std::string Device::GetId() {
    if (!Credentials::Has(DeviceIdKey)) {
        Credentials::Set(DeviceIdKey, MakeHexDigits(32, 0));
    }
    return Credentials::Get(DeviceIdKey);
}

std::string Device::NewSecret() {
    const auto now = static_cast<std::uint64_t>(Time::UnixMilliseconds());
    // The counter keeps secrets made within one millisecond apart in a headless run.
    return MakeHexDigits(64, (now << 16) + ++Runtime::Get<SecretCounter>().Count);
}

}  // namespace Engine
