#pragma once

#include <string>
#include <string_view>

namespace Game {

/// A store price in its currency, as people of a region that pays in it write it.
class CurrencyFormatter {
public:
    /// "$0.99" for 0.99 "usd"; a code that no region uses gives the bare amount with two decimals.
    static std::string FormatCurrency(double amount, std::string_view currencyCode);
    static std::string GetCurrencyString(double price, std::string_view currencyCode) {
        return FormatCurrency(price, currencyCode);
    }
};

}  // namespace Game
