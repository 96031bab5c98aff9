#pragma once

#include <string>
#include <vector>

namespace Engine {
class Json;
}

namespace Game {

/// How a sale file reads what the common patch reading does not cover.
struct SaleConfigReading {
    /// A JSON boolean; a text is true for "true", false for "false" in any case, and otherwise true when not empty; a
    /// number is true when it is not 0.
    static bool Bool(const Engine::Json& value);
    /// The texts of an array, the empty ones left out.
    static std::vector<std::string> NonEmptyTexts(const Engine::Json& value);
};

}  // namespace Game
