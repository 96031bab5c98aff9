#pragma once

#include <map>

#include "core/prelude.h"
#include "meta/currency/currency_type.h"

namespace Game {

/// Exchange rates as "floatrates_usd.json" gives them: units of each currency per US dollar.
struct RemoteCurrencySettings {
    std::map<CurrencyType, float> Currencies;

    /// Throws for a member that is not an object and for a code that is unknown or given twice. A rate that is not a
    /// positive number is left out, so that the built-in rate of that currency applies: the rates are divisors.
    static RemoteCurrencySettings FromJSON(std::string_view text);
};

}  // namespace Game
