/*
 * Provides stateless text helpers for reading digits, changing case, replacing and looking up
 * languages. Case work goes through decoded code points, so letters outside ASCII are treated
 * whole.
 */
#include "core/text/string_extensions.h"

#include <charconv>
#include <stdexcept>

#include "core/utils/language_codes.h"
#include "engine/data/strings.h"
#include "engine/data/utf8.h"

namespace Game {
namespace {

bool IsUpperCase(char32_t codePoint) {
    const std::string letter = Engine::Utf8::Encode(std::u32string_view(&codePoint, 1));
    // A character counts as a capital if lowering changes it, so digits and signs do not.
    return Engine::ToLower(letter) != letter;
}

}  // namespace

bool StringExtensions::TryGetDigit(std::string_view text, int& number) {
    std::string digits;
    for (const char character : text) {
        // Signs and points are dropped as well: "-1.5" reads as 15.
        if (character >= '0' && character <= '9') {
            digits += character;
        }
    }
    number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        // Clears the output on failure, as for "99999999999", which exceeds the range of `int`.
        number = 0;
        return false;
    }
    return true;
}

std::string StringExtensions::ToUnderscoreCase(std::string_view text) {
    std::u32string spaced;
    for (const char32_t codePoint : Engine::Utf8::Decode(text)) {
        // Each capital in a run is split off: "HTTPCode" becomes "h_t_t_p_code".
        if (!spaced.empty() && IsUpperCase(codePoint)) {
            spaced += U'_';
        }
        spaced += codePoint;
    }
    return Engine::ToLower(Engine::Utf8::Encode(spaced));
}

std::string StringExtensions::ReplaceMany(std::string_view text, const std::vector<std::string>& froms,
                                          std::string_view to) {
    std::string result(text);
    for (const std::string& from : froms) {
        // Each pass works on the previous result, so order matters: replacing "a", then "b", by
        // "bc" turns "ab" into "bcb", then "bccbc".
        result = Engine::Replace(result, from, to);
    }
    return result;
}

ELanguage StringExtensions::FromPyxString(std::string_view code) {
    for (const auto& [language, known] : LanguageCodes::All) {
        // The match is exact, without trimming or case folding.
        if (known == code) {
            return language;
        }
    }
    throw std::invalid_argument("[StringExtensions] Unknown language " + std::string(code));
}

}  // namespace Game
