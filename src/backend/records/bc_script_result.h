#pragma once

#include <map>
#include <string>

#include "engine/data/json.h"

namespace Game {

/// What a cloud script answered.
struct BcScriptResult {
    std::map<std::string, Engine::Json> response;
    bool success = false;
    std::string raw;  ///< The whole reply.
};

}  // namespace Game
