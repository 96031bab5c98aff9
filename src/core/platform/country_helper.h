#pragma once

#include <string>

namespace Game {

/// Where the player is, as far as the device's language tells.
class CountryHelper {
public:
    /// "en", "ru", ...; "en", with an error, for a language that has no code of its own here.
    static std::string SystemLanguageToLocaleCode();
    /// Two letters; "GB" for a language that the table lacks.
    static std::string GetCountryCode();
};

}  // namespace Game
