#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// How a language and region write money and months. Everything else in the engine is the same in every culture.
///
///     Culture::ForCurrency("eur")->FormatCurrency(4.99);  // "4,99 €"
class Culture {
public:
    /// "en-US", "pt_BR" or just "de".
    explicit Culture(std::string_view name);

    /// The main culture of those whose region pays in this ISO 4217 currency, given in any case.
    static std::optional<Culture> ForCurrency(std::string_view code);

    /// "pt-BR"
    const std::string& GetName() const { return _name; }
    /// "pt"
    std::string GetLanguageCode() const;
    std::string GetCurrencySymbol() const;
    /// The ISO 4217 code of the region's currency; empty when the region has none.
    std::string GetCurrencyCode() const;
    /// In the region's own currency, with its symbol, separators and number of decimals.
    std::string FormatCurrency(double amount) const;
    /// In another currency, as this culture writes it: "4,99 $" in "ru-RU" for "USD".
    std::string FormatCurrency(double amount, std::string_view currencyCode) const;
    /// From 1 to 12, in the form that follows a day's number.
    std::string GetMonthName(int month) const;

private:
    std::string _name;
};

}  // namespace Engine
