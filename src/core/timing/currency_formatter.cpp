#include "core/timing/currency_formatter.h"

#include "engine/data/culture.h"
#include "engine/data/format.h"

namespace Game {

std::string CurrencyFormatter::FormatCurrency(double amount, std::string_view currencyCode) {
    if (const std::optional<Engine::Culture> culture = Engine::Culture::ForCurrency(currencyCode)) {
        return culture->FormatCurrency(amount);
    }
    return Engine::ToString(amount, "0.00");
}

}  // namespace Game
