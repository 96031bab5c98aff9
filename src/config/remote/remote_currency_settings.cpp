/*
 * Turns the text of the currency rates into a map from currency type to rate, member by member. A
 * malformed member throws and loses the whole result, while a useless rate drops only its own
 * currency.
 */
#include "config/remote/remote_currency_settings.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "config/remote/patch_value.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

RemoteCurrencySettings RemoteCurrencySettings::FromJSON(std::string_view text) {
    const Json root = Json::Parse(text);
    RemoteCurrencySettings settings;
    std::set<CurrencyType> seen;
    for (const JsonMember& member : root.Members()) {
        if (!member.Value.IsObject()) {
            throw std::invalid_argument(Format("The currency '{0}' is not an object", member.Key));
        }
        const std::string code = PatchValue::Text(member.Value["code"]);
        const std::optional<CurrencyType> type = ParseEnum<CurrencyType>(code, true);
        // Repeats are looked up in the set and not in the map, because a currency whose rate was
        // dropped has no entry in the map.
        if (!type || !seen.insert(*type).second) {
            throw std::invalid_argument(Format("The currency code '{0}' is unknown or repeated", code));
        }
        const auto rate = static_cast<float>(PatchValue::Number(member.Value["rate"]));
        // Checked after the narrowing to float, so a rate such as 1e-60, which becomes 0 as a
        // float, is dropped too.
        if (std::isfinite(rate) && rate > 0) {
            settings.Currencies[*type] = rate;
        }
    }
    return settings;
}

}  // namespace Game
