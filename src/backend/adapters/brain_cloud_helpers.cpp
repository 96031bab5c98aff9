/*
 * Reads a timestamp text as a whole number first and as a real number second, so large integers
 * avoid the rounding of a double.
 */
#include "backend/adapters/brain_cloud_helpers.h"

#include <cmath>

#include "engine/data/numbers.h"
#include "engine/runtime/time.h"

namespace Game {

Engine::DateTime BrainCloudHelpers::GetTime(std::string_view text) {
    const std::optional<std::int64_t> whole = Engine::ParseInt64(text);
    const std::optional<double> real = whole ? std::nullopt : Engine::ParseDouble(text);
    // Casting NaN or infinity to an integer is undefined.
    const std::int64_t milliseconds =
        whole.value_or(real && std::isfinite(*real) ? static_cast<std::int64_t>(*real) : 0);
    return Engine::DateTime::FromUnixMilliseconds(milliseconds).InZone(Engine::Time::ZoneOffsetMinutes());
}

}  // namespace Game
