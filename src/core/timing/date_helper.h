#pragma once

#include <cstdint>

#include "engine/data/date_time.h"

namespace Game {

class DateHelper {
public:
    /// The backend counts milliseconds since 1970-01-01 UTC.
    static Engine::DateTime FromBackendTime(int64_t milliseconds) {
        return Engine::DateTime::FromUnixMilliseconds(milliseconds);
    }
};

}  // namespace Game
