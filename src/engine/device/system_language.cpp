/*
 * Maps locale names to languages, and languages to two-letter codes, through one table that is
 * searched from the top in both directions. A locale takes the first row that equals its name with
 * or without the region, and a language takes the first row that holds it. The order of the rows
 * therefore decides both results.
 */
#include "engine/device/system_language.h"

#include <algorithm>

namespace Engine {

namespace {

struct LanguageLocale {
    std::string_view Prefix;
    SystemLanguage Language;
};

// Returns a reference to the array itself, so its length stays in the type for the loop and for
// std::end. A language's preferred code must come first among its rows: "en" stands before "C" and
// "POSIX", so English gives "en", and SerboCroatian gives "sr". A new language needs a row here,
// or neither direction finds it.
const auto& GetLanguageLocales() {
    using enum SystemLanguage;
    // The first match counts, so a region comes before its bare language.
    static constexpr LanguageLocale Locales[] = {{"af", Afrikaans},
                                                 {"ar", Arabic},
                                                 {"eu", Basque},
                                                 {"be", Belarusian},
                                                 {"bg", Bulgarian},
                                                 {"ca", Catalan},
                                                 {"zh_CN", ChineseSimplified},
                                                 {"zh_SG", ChineseSimplified},
                                                 {"zh_TW", ChineseTraditional},
                                                 {"zh_HK", ChineseTraditional},
                                                 {"zh", Chinese},
                                                 {"cs", Czech},
                                                 {"da", Danish},
                                                 {"nl", Dutch},
                                                 {"en", English},
                                                 {"C", English},
                                                 {"POSIX", English},
                                                 {"et", Estonian},
                                                 {"fo", Faroese},
                                                 {"fi", Finnish},
                                                 {"fr", French},
                                                 {"de", German},
                                                 {"el", Greek},
                                                 {"he", Hebrew},
                                                 {"hi", Hindi},
                                                 {"hu", Hungarian},
                                                 {"is", Icelandic},
                                                 {"id", Indonesian},
                                                 {"it", Italian},
                                                 {"ja", Japanese},
                                                 {"ko", Korean},
                                                 {"lv", Latvian},
                                                 {"lt", Lithuanian},
                                                 {"no", Norwegian},
                                                 {"nb", Norwegian},
                                                 {"nn", Norwegian},
                                                 {"pl", Polish},
                                                 {"pt", Portuguese},
                                                 {"ro", Romanian},
                                                 {"ru", Russian},
                                                 {"sr", SerboCroatian},
                                                 {"hr", SerboCroatian},
                                                 {"bs", SerboCroatian},
                                                 {"sk", Slovak},
                                                 {"sl", Slovenian},
                                                 {"es", Spanish},
                                                 {"sv", Swedish},
                                                 {"th", Thai},
                                                 {"tr", Turkish},
                                                 {"uk", Ukrainian},
                                                 {"vi", Vietnamese}};
    return Locales;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Drops the encoding, the modifier and the rest of a colon-separated list: "pt_BR.UTF-8"
    // becomes "pt_BR", and "de:en" becomes "de". Without any of these marks the whole name stays.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [prefix, language] : GetLanguageLocales()) {
        // Whole names are compared, with case, so "C" does not match every name that begins with
        // it. "zh_TW" meets its own row before "zh", while "zh_MO" has none and falls to "zh",
        // which is Chinese.
        if (prefix == withRegion || prefix == bare) {
            return language;
        }
    }
    // An empty locale ends here too, as no row has an empty name.
    return SystemLanguage::Unknown;
}

std::string_view LanguageCodeOf(SystemLanguage language) {
    const auto& locales = GetLanguageLocales();
    const auto* found = std::ranges::find(locales, language, &LanguageLocale::Language);
    // The cut drops a region: ChineseSimplified is found at "zh_CN" and gives "zh", so the three
    // Chinese values share a code, and that code leads back only to Chinese. The view points into
    // a string literal and stays valid after the call.
    return found == std::end(locales) ? "" : found->Prefix.substr(0, 2);
}

}  // namespace Engine
