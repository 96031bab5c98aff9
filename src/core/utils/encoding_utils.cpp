#include "core/utils/encoding_utils.h"

#include <stdexcept>

#include "engine/data/encoding.h"
#include "engine/data/format.h"
#include "engine/data/utf8.h"

namespace Tvn {

std::vector<unsigned char> EncodingUtils::StringToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string EncodingUtils::StringFromBytes(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string EncodingUtils::StringToBase64(std::string_view text) {
    return Engine::EncodeBase64(text);
}

EncodingResult EncodingUtils::TryToDecodeStringFromBase64(std::string_view text) {
    try {
        std::optional<std::string> bytes = Engine::DecodeBase64(text);
        if (!bytes) {
            throw std::invalid_argument(
                Engine::Format("Not a Base64 text, first bad character at {0}", GetInvalidBase64CharIndex(text)));
        }
        if (!Engine::Utf8::IsValid(*bytes)) {
            throw std::invalid_argument("The decoded bytes are not UTF-8");
        }
        return EncodingResult::Encoded(std::move(*bytes));
    } catch (const std::exception&) {
        return EncodingResult::Failed(std::current_exception());
    }
}

std::string EncodingUtils::SafeDecodeStringFromBase64(std::string_view text, std::string fallback) {
    EncodingResult result = TryToDecodeStringFromBase64(text);
    return result.Success ? std::move(result.Value) : std::move(fallback);
}

bool EncodingUtils::IsValidBase64Char(char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z') || character == '+' || character == '/';
}

int EncodingUtils::GetInvalidBase64CharIndex(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    int end = static_cast<int>(text.size()) - 1;
    for (int padding = 0; padding < 2; ++padding) {
        if (text[end] == '=') {
            --end;
        }
        if (end < 0) {
            return 0;
        }
    }
    for (int index = 0; index <= end; ++index) {
        if (!IsValidBase64Char(text[index])) {
            return index;
        }
    }
    return -1;
}

}  // namespace Tvn
