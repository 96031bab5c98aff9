#pragma once

#include <string>
#include <string_view>

namespace Game {

/// The standard Base64 alphabet, with padding.
struct Base64Helper {
    static std::string Base64Encode(std::string_view bytes);
    /// Throws `std::invalid_argument` for text that is not Base64.
    static std::string Base64Decode(std::string_view text);
};

}  // namespace Game
