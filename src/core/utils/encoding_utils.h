#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utils/result.h"

namespace Tvn {

/// UTF-8 texts as bytes and as standard Base64.
class EncodingUtils {
public:
    static std::vector<unsigned char> StringToBytes(std::string_view text);
    static std::string StringFromBytes(const std::vector<unsigned char>& bytes);

    /// With '=' at the end where the standard asks for it: "abc" gives "YWJj".
    static std::string StringToBase64(std::string_view text);
    /// Never throws: a bad text, or bytes that are not UTF-8, come back as a failure.
    static EncodingResult TryToDecodeStringFromBase64(std::string_view text);
    static std::string SafeDecodeStringFromBase64(std::string_view text, std::string fallback);

    /// '0'-'9', 'A'-'Z', 'a'-'z', '+' and '/'; the padding '=' is not one.
    static bool IsValidBase64Char(char character);
    /// The place of the first character that does not belong, up to two '=' at the end allowed; -1 when all do, and
    /// 0 for a text that is empty or only padding.
    static int GetInvalidBase64CharIndex(std::string_view text);
};

}  // namespace Tvn
