#include "core/web/base64_helper.h"

#include <stdexcept>

#include "engine/data/encoding.h"

namespace Game {

std::string Base64Helper::Base64Encode(std::string_view bytes) {
    return Engine::EncodeBase64(bytes);
}

std::string Base64Helper::Base64Decode(std::string_view text) {
    std::optional<std::string> bytes = Engine::DecodeBase64(text);
    if (!bytes) {
        throw std::invalid_argument("Not Base64 text");
    }
    return std::move(*bytes);
}

}  // namespace Game
