/*
 * Answers questions about money and months through ICU, whose objects are built anew on each call.
 * A culture stores just its name, written with hyphens, and `LocaleNamed` makes an ICU locale of
 * it. Currencies are found by region, and `ForCurrency` goes the other way by trying regions until
 * one pays in the given code.
 */
#include "engine/data/culture.h"

#include <memory>

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/ucurr.h>

#include "engine/data/strings.h"

namespace Engine {

namespace {

// ICU separates the parts with underscores. The likely subtags fill in what the name leaves out:
// "de" gains the region DE, and so a currency, while "und-BR" gains the language pt.
icu::Locale LocaleNamed(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(Replace(name, "-", "_").c_str());
    locale.addLikelySubtags(status);
    return locale;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string CurrencyOfRegion(const std::string& region) {
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and the terminating zero.
    char16_t code[4];
    const int length = ucurr_forLocale(("und_" + region).c_str(), code, std::size(code), &status);
    return U_SUCCESS(status) ? ToUtf8({code, length}) : "";
}

}  // namespace

Culture::Culture(std::string_view name) : _name(Replace(name, "_", "-")) {}

std::optional<Culture> Culture::ForCurrency(std::string_view code) {
    const std::string currency = ToUpper(code);
    if (currency.size() != 3) {
        return std::nullopt;
    }
    // A currency's code begins with that of its home region, which is asked first.
    std::vector<std::string> regions{currency == "EUR" ? "DE" : currency.substr(0, 2)};
    // The full list, which ends with a null pointer, serves currencies whose code does not begin
    // with a region that uses them.
    for (const char* const* region = icu::Locale::getISOCountries(); *region; ++region) {
        regions.emplace_back(*region);
    }
    for (const std::string& region : regions) {
        if (CurrencyOfRegion(region) == currency) {
            // For "usd" the region US matches at once, its likely language is en, and the result
            // is "en-US".
            return Culture(Format("{0}-{1}", LocaleNamed("und-" + region).getLanguage(), region));
        }
    }
    return std::nullopt;
}

std::string Culture::GetLanguageCode() const {
    return LocaleNamed(_name).getLanguage();
}

std::string Culture::GetCurrencySymbol() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(LocaleNamed(_name), status);
    return ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
}

std::string Culture::GetCurrencyCode() const {
    return CurrencyOfRegion(LocaleNamed(_name).getCountry());
}

std::string Culture::FormatCurrency(double amount) const {
    return FormatCurrency(amount, GetCurrencyCode());
}

std::string Culture::FormatCurrency(double amount, std::string_view currencyCode) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = LocaleNamed(_name);
    // The game's fonts have no other digits.
    locale.setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, status));
    // Without a format the amount is still shown, with two decimals and no symbol.
    if (!format) {
        return ToString(amount, "0.00");
    }
    const std::string code = ToUpper(currencyCode);
    // Any other length, such as the empty code of a region without a currency, leaves the locale's
    // own choice in place.
    if (code.size() == 3) {
        icu::UnicodeString currency = icu::UnicodeString::fromUTF8(code);
        // Changes the symbol and the number of decimals, while the separators and the symbol's
        // place stay those of the culture.
        format->setCurrency(currency.getTerminatedBuffer(), status);
    }
    icu::UnicodeString text;
    return ToUtf8(format->format(amount, text));
}

std::string Culture::GetMonthName(int month) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(LocaleNamed(_name), status);
    int count = 0;
    // The array belongs to `symbols`, so it may be read only while that lives.
    const icu::UnicodeString* names = symbols.getMonths(count);
    return month >= 1 && month <= count ? ToUtf8(names[month - 1]) : ToString(month);
}

}  // namespace Engine
