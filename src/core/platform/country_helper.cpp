/*
 * Turns the device's language, read anew on each call from Device::Facts(), into two kinds of
 * code. The locale code comes from a short switch and the country code from a fixed table, so the
 * two can differ in detail: Polish gives country "PL" but locale "en". Both lookups end in a
 * default instead of failing, so callers need no error path.
 */
#include "core/platform/country_helper.h"

#include <map>

#include "core/logging/log.h"
#include "engine/device/device.h"

namespace Game {
namespace {

// Some codes are not the ISO ones ("BJ" for Bulgarian, "HK" for Czech, "FU" for Faroese, "ZH" for Chinese). They are
// sent as they stand, because what has been reported so far was reported so.
const std::map<SystemLanguage, std::string_view>& CountryCodes() {
    // Built on the first call and shared by later ones. The views point at string literals, which
    // live as long as the program, so they cannot dangle.
    static const std::map<SystemLanguage, std::string_view> codes{
        {SystemLanguage::Afrikaans, "ZA"},
        {SystemLanguage::Arabic, "SA"},
        {SystemLanguage::Basque, "US"},
        {SystemLanguage::Belarusian, "BY"},
        {SystemLanguage::Bulgarian, "BJ"},
        {SystemLanguage::Catalan, "ES"},
        {SystemLanguage::Chinese, "ZH"},
        {SystemLanguage::Czech, "HK"},
        {SystemLanguage::Danish, "DK"},
        {SystemLanguage::Dutch, "BE"},
        {SystemLanguage::English, "US"},
        {SystemLanguage::Estonian, "EE"},
        {SystemLanguage::Faroese, "FU"},
        {SystemLanguage::Finnish, "FI"},
        {SystemLanguage::French, "FR"},
        {SystemLanguage::German, "DE"},
        {SystemLanguage::Greek, "GR"},
        {SystemLanguage::Hebrew, "IL"},
        {SystemLanguage::Hungarian, "HU"},
        {SystemLanguage::Icelandic, "IS"},
        {SystemLanguage::Indonesian, "ID"},
        {SystemLanguage::Italian, "IT"},
        {SystemLanguage::Japanese, "JP"},
        {SystemLanguage::Korean, "KR"},
        {SystemLanguage::Latvian, "LV"},
        {SystemLanguage::Lithuanian, "LT"},
        {SystemLanguage::Norwegian, "NO"},
        {SystemLanguage::Polish, "PL"},
        {SystemLanguage::Portuguese, "PT"},
        {SystemLanguage::Romanian, "RO"},
        {SystemLanguage::Russian, "RU"},
        {SystemLanguage::SerboCroatian, "RS"},
        {SystemLanguage::Slovak, "SK"},
        {SystemLanguage::Slovenian, "SI"},
        {SystemLanguage::Spanish, "ES"},
        {SystemLanguage::Swedish, "SE"},
        {SystemLanguage::Thai, "TH"},
        {SystemLanguage::Turkish, "TR"},
        {SystemLanguage::Ukrainian, "UA"},
        {SystemLanguage::Vietnamese, "VN"},
        {SystemLanguage::ChineseSimplified, "ZH"},
        {SystemLanguage::ChineseTraditional, "ZH"},
        {SystemLanguage::Unknown, "US"},
    };
    // Handing out a reference to the one static map matters to GetCountryCode, which compares an
    // iterator from one call with end() from another.
    return codes;
}

}  // namespace

std::string CountryHelper::SystemLanguageToLocaleCode() {
    const SystemLanguage language = Device::Facts().Language;
    switch (language) {
        case SystemLanguage::Chinese:
            return "zh";
        case SystemLanguage::English:
            return "en";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Russian:
            return "ru";
        default:
            // The error is logged on every such call, Unknown included, and the caller still gets
            // a usable code.
            Log::TraceErrorFormat(GameLogTag::Manager, "CountryHelper: Could not find locale code for language {0}",
                                  language);
            return "en";
    }
}

// Unknown has a row of its own and gives "US"; "GB" is reached only by a value without a row.
std::string CountryHelper::GetCountryCode() {
    const auto found = CountryCodes().find(Device::Facts().Language);
    // The view is copied into a string that the caller owns.
    return std::string(found == CountryCodes().end() ? "GB" : found->second);
}

}  // namespace Game
