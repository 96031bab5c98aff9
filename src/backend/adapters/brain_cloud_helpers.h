#pragma once

#include <string_view>

#include "engine/data/date_time.h"

namespace Game {

class BrainCloudHelpers {
public:
    /// Milliseconds since 1970-01-01 UTC, as a local time; a text that is not a number gives that very moment.
    static Engine::DateTime GetTime(std::string_view text);
};

}  // namespace Game
