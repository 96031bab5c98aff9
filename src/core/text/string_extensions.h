#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localization/language.h"

namespace Game {

/// Small operations on texts that several parts of the game share.
class StringExtensions {
public:
    /// The number made of the text's decimal digits, in order, whatever lies between them: "level_12" gives 12. False,
    /// with 0, when there is no digit or the number does not fit 32 bits.
    static bool TryGetDigit(std::string_view text, int& number);
    /// "QuickResources" becomes "quick_resources"; every capital but the first gets an underscore of its own.
    static std::string ToUnderscoreCase(std::string_view text);
    /// Replaces every occurrence of each of `froms`, one after another, by `to`.
    static std::string ReplaceMany(std::string_view text, const std::vector<std::string>& froms, std::string_view to);

    /// The language of a code such as "pt-br". Codes are lower case; throws for any other.
    static ELanguage FromPyxString(std::string_view code);
};

}  // namespace Game
